# The ways in. Each target first installs whatever packages this machine lacks.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

BIN := build/release
JOBS := $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
SOAK_MODES := computers solo pass two monkey tutorial resume expansion online online-faults
SOAK_MATCHES := 8
# Real games in real time, so a few only.
PROCESS_MATCHES := 3
FUZZERS := $(patsubst tests/Fuzz/%.cpp,fuzz-%,$(wildcard tests/Fuzz/*.cpp))
FUZZ_SECONDS := 300

.PHONY: run server build test sanitize fuzz lint check-format format packages

run: build/release/build.ninja
	cmake --build $(BIN) --target varnelo
	$(BIN)/varnelo $(ARGS)

server: build/release/build.ninja
	cmake --build $(BIN) --target varnelo-server
	$(BIN)/varnelo-server $(ARGS)

build: build/release/build.ninja
	cmake --build $(BIN) --target varnelo varnelo-server varnelo-check

test: build/release/build.ninja
	cmake --build $(BIN)
	ctest --test-dir $(BIN) -j$(JOBS) --output-on-failure
	set -e; for mode in $(SOAK_MODES); do \
	  echo "soak $$mode"; $(BIN)/varnelo-check soak --mode $$mode --matches $(SOAK_MATCHES) --seed 1; \
	done
	$(BIN)/varnelo-check soak --mode online-processes --matches $(PROCESS_MATCHES) --seed 1 --threads $(PROCESS_MATCHES)

sanitize: build/sanitize/build.ninja
	cmake --build build/sanitize --target varnelo-tests
	# The tours need the check's own program, which this build leaves out; the release build runs them.
	ctest --test-dir build/sanitize -j$(JOBS) --output-on-failure -E '^Tour\.'

fuzz: build/sanitize/build.ninja
	cmake --build build/sanitize --target $(FUZZERS)
	cd build/sanitize && printf '%s\n' $(FUZZERS) | \
	  xargs -P$(JOBS) -I{} sh -c './{} -max_total_time=$(FUZZ_SECONDS) -len_control=0 2>{}.log && echo {} clean || { tail -n 40 {}.log; false; }'

lint: check-format build/lint/build.ninja
	run-clang-tidy-19 -p build/lint -quiet -j$(JOBS)

check-format: packages
	@clang-format-19 --dry-run --Werror $(SOURCES)

format: packages
	@clang-format-19 -i $(SOURCES)

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*

packages:
	@tools/install-packages.sh
