# Two commands do all the set-up on a fresh Debian machine (as root):
#   make demo   installs what is missing, builds and runs the demo program
#   make test   installs what is missing, builds with the sanitizers and runs every test
JOBS ?= $(shell nproc)

.PHONY: demo test build bench deps clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_BENCH=ON
	cmake --build build -j $(JOBS)

demo: build
	build/demo/Project1

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON -DQUARNEL_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	for b in build/bench/*; do $$b; done

clean:
	rm -rf build build-test
