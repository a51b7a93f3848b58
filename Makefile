# A thin front for the CMake presets. `make test ONLY=Wallet` runs the tests whose names match.
JOBS ?= $(shell nproc)
ONLY ?= .

.PHONY: build play test sanitize stress tidy fuzz serve bench format setup configure clean

build: configure
	cmake --build --preset release -j $(JOBS)

play: configure
	cmake --build --preset release -j $(JOBS) --target carbox
	build/carbox

test: build
	ctest --preset release -j $(JOBS) -R '$(ONLY)'

sanitize: setup
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS) -R '$(ONLY)'

# clang-tidy with the checks of .clang-tidy, which reads the precompiled headers of a clang build;
# `make tidy ONLY=src/engine/core/` looks at one folder.
tidy: setup
	cmake --preset tidy > /dev/null
	cmake --build build-tidy --target common_headers test_headers > /dev/null
	run-clang-tidy -p build-tidy -j $(JOBS) -quiet '$(if $(filter .,$(ONLY)),$(CURDIR)/(src|tests|bench)/,$(ONLY))'

# The stress runs at full length; `make test` holds a short form of each.
stress: setup
	JOBS=$(JOBS) scripts/stress.sh

# `make fuzz MINUTES=10 ONLY=net_packets` runs the fuzzers of tests/fuzz; `make test` replays their corpus.
fuzz: setup
	scripts/fuzz.sh $(or $(MINUTES),10) $(filter-out .,$(ONLY))

serve: configure
	cmake --build --preset release -j $(JOBS) --target carbox carbox-server
	scripts/serve.sh

bench: configure
	cmake --build --preset release -j $(JOBS) --target carbox-bench
	build/carbox-bench --benchmark_filter='$(ONLY)'

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

setup:
	@scripts/setup.sh

configure: setup
	@test -f build/build.ninja || cmake --preset release

clean:
	rm -rf build build-sanitize build-tidy
