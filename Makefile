# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Glyphora: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)

# `make bench` measures the conversions, the start-up, the window under a large text and the
# command line against their floors; `make fuzz` fuzzes the core.
BENCH_BUILD  ?= build-bench
BENCH_RUNS   ?= 15
BENCH_CLI_RUNS ?= 5
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
# Medians of interleaved repetitions, as the machines are shared and noisy.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
              --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all

.PHONY: all setup configure build run test bench fuzz install package screenshots clean

all: build

setup:
	@scripts/ensure-packages

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/glyphora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) \
		--target glyphora_bench glyphora_startup_bench glyphora_window_bench glyphora_cli_bench
	@$(BENCH_BUILD)/bench/glyphora_bench $(BENCH_ARGS)
	@BENCH_BUILD=$(BENCH_BUILD) bench/startup.sh $(BENCH_RUNS)
	@$(BENCH_BUILD)/bench/window_paste/glyphora_window_bench $(BENCH_RUNS)
	@BENCH_BUILD=$(BENCH_BUILD) bench/command_line.sh $(BENCH_CLI_RUNS)

# The whole tree is instrumented, so that the fuzzers see the coverage of the core.
fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DGLYPHORA_LIBFUZZER=ON -DGLYPHORA_HARDENING=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target glyphora_fuzzers
	@fuzz/run.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

# The pictures in the README: the real window, drawn offscreen by its own test.
SHOTS := glyphora-closed.png glyphora-open.png glyphora-code-pages.png

screenshots: build
	@cd $(BUILD)/tests/window && \
		QT_QPA_PLATFORM=offscreen ./window_frm1_test -silent writesPicturesOfTheWindow && \
		QT_QPA_PLATFORM=offscreen ./window_code_page_chooser_test -silent writesPictureOfTheChooser
	@mkdir -p docs/screenshots
	@cp $(addprefix $(BUILD)/tests/window/,$(SHOTS)) docs/screenshots/

clean:
	rm -rf $(BUILD)
