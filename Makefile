# Thin wrapper over CMake: the real build logic lives in CMakeLists.txt.
BUILD_DIR ?= build
SANITIZED_DIR ?= build-sanitized
JOBS ?= $(shell nproc)

# The sanitized suite stops at the first report of either sanitizer.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: run test test-sanitized build build-sanitized deps bench dictionary clean install package

# The sample notebook, with the dictionary the package ships (which the build makes) open beside it.
run: build
	$(BUILD_DIR)/lopkin samples/sample.tng --dictionary $(BUILD_DIR)/dictionaries/ipadic.tng

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, window tests included, under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of its own (no fuzzing, no benchmarks).
test-sanitized: build-sanitized
	cd $(SANITIZED_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

build-sanitized: deps
	cmake -S . -B $(SANITIZED_DIR) -G Ninja -DLOPKIN_SANITIZE=ON \
		-DLOPKIN_BUILD_FUZZ=OFF -DLOPKIN_BUILD_BENCH=OFF
	$(SANITIZER_ENV) cmake --build $(SANITIZED_DIR) -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	tools/install-deps

# PREFIX=/usr/local by default; the desktop's caches are refreshed so the menu entry, the icon and
# the word-file type show at once.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip
	-command -v update-mime-database >/dev/null && update-mime-database $(PREFIX)/share/mime
	-command -v update-desktop-database >/dev/null && update-desktop-database -q $(PREFIX)/share/applications
	-command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t $(PREFIX)/share/icons/hicolor

# build/lopkin_<version>_amd64.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	tools/run-benchmarks $(BUILD_DIR)

# The dictionary the package ships, build/dictionaries/ipadic.tng: the words of Debian's
# mecab-ipadic and edict with their companion file, to open beside your own words; and the IPA
# dictionary alone as the benchmarks' word list, build/ipadic.tng (the build makes both too).
dictionary: build
	cmake --build $(BUILD_DIR) --target lopkin_dictionary

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR)
