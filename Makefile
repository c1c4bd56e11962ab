# The two set-up commands: `make demo` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# How long `make fuzz` (and `make test`) runs each fuzz target.
FUZZ_SECONDS ?= 30
export FUZZ_SECONDS

.PHONY: deps build build-sanitize build-fuzz demo test test-default test-sanitize test-fuzz fuzz bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

demo: build
	TZ=$${TZ:-CST-8} ./build/default/tools/plugin-host/plugin-host --package build/default/pluginpackage.zip

# The three builds one after the other, then their tests side by side (each one's output
# printed when it ends).
test: build build-sanitize build-fuzz
	@$(MAKE) --no-print-directory -j3 --output-sync=target test-default test-sanitize test-fuzz

test-default:
	ctest --preset default

test-sanitize:
	ctest --preset sanitize

test-fuzz:
	ctest --preset fuzz --timeout $$(( $(FUZZ_SECONDS) + 120 ))

fuzz: build-fuzz
	@$(MAKE) --no-print-directory test-fuzz

bench: build
	./build/default/bench/list-binding-bench

clean:
	rm -rf build
