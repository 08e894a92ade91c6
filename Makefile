# Thin wrapper over CMake: the real build logic lives in CMakeLists.txt.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench dictionary clean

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

# The IPA dictionary of Debian's mecab-ipadic as one word file, to open beside your own words.
dictionary: build
	$(BUILD_DIR)/lopkin-import -o $(BUILD_DIR)/ipadic.tng /usr/share/mecab/dic/ipadic/*.csv

clean:
	rm -rf $(BUILD_DIR)
