# Thin wrapper over CMake: the real build logic lives in CMakeLists.txt.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

run: build
	$(BUILD_DIR)/lopkin samples/sample.tng

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	tools/install-deps

bench: build
	tools/run-benchmarks $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
