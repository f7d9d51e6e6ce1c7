# Two commands do all the set-up on a fresh Debian machine (as root):
#   make demo   installs what is missing, builds and runs the demo program (with no
#               display, serves it through VNC on 127.0.0.1 and prints the address)
#   make test   installs what is missing, builds with the sanitizers, checks the sources'
#               shape (scripts/check-shape), builds and tests examples/host against an
#               installed tree and runs every test
#   make fuzz   builds the fuzz targets with clang and runs each for FUZZ_TIME seconds
#   scripts/soak --minutes M   random input on the demo under Xvfb (after make test's build)
JOBS ?= $(shell nproc)
FUZZ_TIME ?= 60

.PHONY: demo test build bench fuzz deps clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_BENCH=ON
	cmake --build build -j $(JOBS)

demo: build
	scripts/demo build/demo/Project1

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON -DQUARNEL_TESTS=ON
	cmake --build build-test -j $(JOBS)
	scripts/check-shape build-test
	scripts/test-example build-test
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	scripts/fuzz build-fuzz $(FUZZ_TIME)

bench: build
	for b in build/bench/*; do $$b; done

clean:
	rm -rf build build-test build-fuzz
