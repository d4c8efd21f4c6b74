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
# `make test-sanitized` builds the program and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (cmake/sanitizers.cmake). The leaks of libraries outside the
# project that LeakSanitizer would report are listed, each with its reason, in the file of
# suppressions.
SANITIZED_BUILD ?= build-sanitized
SANITIZER_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leak_suppressions.txt \
                 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all setup configure build run test test-sanitized test-debian13 bench fuzz install package \
        screenshots translations clean

all: build

# The Debian packages (scripts/packages/): the program needs the build set, the tests add
# the test set, and the release and desktop checks the release set, which `make test`
# installs where it may install anything: as root, or in CI.
TEST_SETS := build test $(if $(or $(CI),$(filter 0,$(shell id -u))),release)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CMake's warnings and errors, and the notes of the project's own, reach the terminal.
CONFIGURE = cmake -S . --log-level=NOTICE $(CMAKE_FLAGS)
# Configures the build folder $(1) with the tests (ON) or without (OFF), unless it was
# configured so before (its install script comes only from a configuration that got through);
# after that the build runs CMake again itself when it must.
configured = [ -f $(1)/cmake_install.cmake ] && grep -qsx 'BUILD_TESTING:BOOL=$(2)' $(1)/CMakeCache.txt
configure_once = $(configured) || $(CONFIGURE) -B $(1) -DBUILD_TESTING=$(2) $(3)

# The locales that the manual pages are made in and the tests of the translations run in.
LOCALES := ru_RU.UTF-8

setup:
	@scripts/ensure-packages $(TEST_SETS)
	@scripts/ensure-locales $(LOCALES)

configure: setup
	@$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=ON

build: setup
	@$(call configure_once,$(BUILD),ON)
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program and the window's module: a folder configured without the tests, or the
# two targets of one configured with them.
run:
	@scripts/ensure-packages build
	@$(call configured,$(BUILD),ON) || $(call configure_once,$(BUILD),OFF)
	@cmake --build $(BUILD) -j $(JOBS) --target glyphora glyphora_window_module
	@$(BUILD)/bin/glyphora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: setup
	@$(call configure_once,$(SANITIZED_BUILD),ON,-DGLYPHORA_SANITIZE=ON -DGLYPHORA_HARDENING=OFF)
	@cmake --build $(SANITIZED_BUILD) -j $(JOBS)
	@cd $(SANITIZED_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The whole suite on Debian 13, in a chroot of it kept under /var/cache/glyphora (needs root).
test-debian13:
	@scripts/test-on-release trixie $(JOBS)

bench:
	@scripts/ensure-packages build test
	@$(CONFIGURE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(BENCH_BUILD) -j $(JOBS) \
		--target glyphora_bench glyphora_startup_bench glyphora_window_bench glyphora_cli_bench \
		glyphora_search_benches
	@$(BENCH_BUILD)/bench/glyphora_bench $(BENCH_ARGS)
	@BENCH_BUILD=$(BENCH_BUILD) bench/startup.sh $(BENCH_RUNS)
	@$(BENCH_BUILD)/bench/window_paste/glyphora_window_bench $(BENCH_RUNS)
	@BENCH_BUILD=$(BENCH_BUILD) bench/command_line.sh $(BENCH_CLI_RUNS)
	@BENCH_BUILD=$(BENCH_BUILD) bench/search_activation.sh $(BENCH_RUNS)

# The whole tree is instrumented, so that the fuzzers see the coverage of the core.
fuzz:
	@scripts/ensure-packages build test release
	@$(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DGLYPHORA_LIBFUZZER=ON -DGLYPHORA_HARDENING=OFF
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

# Brings the catalogues in src/translations up to date with the program's texts: a new text
# comes in unfinished, waiting for its translation; a text that is gone goes.
translations: configure
	@cmake --build $(BUILD) --target glyphora_update_translations

clean:
	rm -rf $(BUILD)
