# The two set-up commands: `make demo` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# How long `make fuzz` runs each fuzz target, and `make test` (a first look, kept short so that a
# test run after a change stays near a minute).
FUZZ_SECONDS ?= 30
TEST_FUZZ_SECONDS ?= 15
export FUZZ_SECONDS
# The time each test may take is the build's (CMakeLists.txt), not the Makefile's.

.PHONY: deps deps-sanitize build build-demo build-sanitize build-fuzz demo test test-default test-sanitize fuzz bench clean

# What the normal build needs; clang with its sanitizer and libFuzzer runtimes only for the
# sanitizer build (`make test`, `make fuzz`).
deps:
	@scripts/install-deps.sh
deps-sanitize: deps
	@scripts/install-deps.sh --sanitize

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Only what the demo runs: the command-line host and the package.
build-demo: deps
	cmake --preset default
	cmake --build --preset demo -j $(JOBS)

build-sanitize: deps-sanitize
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

# Only the fuzz programs and what they link.
build-fuzz: deps-sanitize
	cmake --preset sanitize
	cmake --build --preset fuzz -j $(JOBS)

# The command-line host of a build (default, sanitize) on its built-in demo.
DEMO_RUN = TZ=$${TZ:-CST-8} ./build/$(1)/tools/plugin-host/plugin-host --package build/$(1)/pluginpackage.zip

demo: build-demo
	$(call DEMO_RUN,default)

# The tests run once, in the sanitizer build (with each fuzz target for $(TEST_FUZZ_SECONDS)
# seconds). Beside it the normal build builds what `make demo` runs; then both builds' hosts play
# the built-in demo, and the two must print the same, line for line.
DEMO_OUT = build/$(1)/demo.out
test:
	@$(MAKE) --no-print-directory -j2 --output-sync=target build-demo test-sanitize
	@$(call DEMO_RUN,default) > $(call DEMO_OUT,default)
	@$(call DEMO_RUN,sanitize) > $(call DEMO_OUT,sanitize)
	@if cmp -s $(call DEMO_OUT,default) $(call DEMO_OUT,sanitize); then \
	  echo "The demo: the normal build and the sanitizer build print the same $$(wc -l < $(call DEMO_OUT,default)) lines."; \
	else \
	  echo "The demo: the normal build and the sanitizer build print different lines:"; \
	  diff $(call DEMO_OUT,default) $(call DEMO_OUT,sanitize) | head -40; exit 1; \
	fi

# Every test in the normal build too (not part of `make test`).
test-default: build
	ctest --preset default -j $(JOBS)

test-sanitize: build-sanitize
	FUZZ_SECONDS=$(TEST_FUZZ_SECONDS) ctest --preset sanitize -j $(JOBS)

fuzz: build-fuzz
	ctest --preset fuzz

bench: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target list-binding-bench session-length-bench
	./build/default/bench/list-binding-bench
	./build/default/bench/session-length-bench

clean:
	rm -rf build
