# The two set-up commands: `make demo` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps build build-sanitize demo test bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

demo: build
	TZ=$${TZ:-CST-8} ./build/default/tools/plugin-host/plugin-host --package build/default/pluginpackage.zip

test: build build-sanitize
	ctest --preset default
	ctest --preset sanitize

bench: build
	./build/default/bench/list-binding-bench

clean:
	rm -rf build
