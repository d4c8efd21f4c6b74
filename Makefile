# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Glyphora: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)
# The build's own lines and CMake's messages, without make's about the folders it enters.
MAKEFLAGS += --no-print-directory

# `make bench` measures the conversions, the start-up, the window under a large text, the
# command line and the search against their floors, in a few minutes; BENCH_RUNS=63 gives
# each script three times the rounds (the start-up and the paste run BENCH_RUNS rounds, the
# command line as many pairs against its loops, the search six times as many activations).
# `make fuzz` fuzzes the core.
BENCH_BUILD  ?= build-bench
BENCH_RUNS   ?= 21
# The scripts add their figures of a user's waits to the summary that `make bench` ends with.
BENCH_SUMMARY = $(BENCH_BUILD)/bench-summary.txt
BENCH_ENV = BENCH_BUILD=$(BENCH_BUILD) BENCH_SUMMARY=$(CURDIR)/$(BENCH_SUMMARY)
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
# the test set, and the package, release and desktop checks the package and release sets,
# which `make test` installs where it may install anything: as root, or in CI.
TEST_SETS := build test $(if $(or $(CI),$(filter 0,$(shell id -u))),package release)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CMake's warnings and errors, and the notes of the project's own, reach the terminal.
CONFIGURE = cmake -S . --log-level=NOTICE $(CMAKE_FLAGS)
# Configures the build folder $(1) with the tests (ON) or without (OFF), unless it was
# configured so before (its install script comes only from a configuration that got through);
# after that the build runs CMake again itself when it must.
configured = { [ -f $(1)/cmake_install.cmake ] && grep -qsx "BUILD_TESTING:BOOL=$(2)" $(1)/CMakeCache.txt; }
configure_once = $(configured) || $(CONFIGURE) -B $(1) -DBUILD_TESTING=$(2) $(3)
# The program alone needs no test: a folder configured with the tests builds its targets, any
# other is configured without them.
configure_program = $(call configured,$(BUILD),ON) || $(call configure_once,$(BUILD),OFF)
# Runs a command that writes into the folder $(1); as root in a clone that someone else owns
# (`sudo make test`), what root made there goes back to the clone's owner afterwards.
in = scripts/give-back $(1) --

# The locales that the manual pages are made in and the tests of the translations run in.
LOCALES := ru_RU.UTF-8

setup:
	@scripts/ensure-packages $(TEST_SETS)
	@scripts/ensure-locales $(LOCALES)

configure: setup
	@$(call in,$(BUILD)) $(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=ON

build: setup
	@$(call in,$(BUILD)) sh -c '$(call configure_once,$(BUILD),ON)'
	@$(call in,$(BUILD)) cmake --build $(BUILD) -j $(JOBS)

# The program with the window's module that it loads and the search service.
run:
	@scripts/ensure-packages build
	@$(call in,$(BUILD)) sh -c '$(configure_program)'
	@$(call in,$(BUILD)) cmake --build $(BUILD) -j $(JOBS) --target glyphora
	@$(BUILD)/bin/glyphora

test: build
	@$(call in,$(BUILD)) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitized: setup
	@$(call in,$(SANITIZED_BUILD)) sh -c \
		'$(call configure_once,$(SANITIZED_BUILD),ON,-DGLYPHORA_SANITIZE=ON -DGLYPHORA_HARDENING=OFF)'
	@$(call in,$(SANITIZED_BUILD)) cmake --build $(SANITIZED_BUILD) -j $(JOBS)
	@$(call in,$(SANITIZED_BUILD)) env $(SANITIZER_ENV) \
		ctest --test-dir $(SANITIZED_BUILD) --output-on-failure -j $(JOBS)

# The whole suite on Debian 13, in a chroot of it kept under /var/cache/glyphora (needs root):
# the targets DEBIAN13_TARGETS there, in turn.
DEBIAN13_TARGETS ?= test
test-debian13:
	@scripts/test-on-release trixie $(JOBS) $(DEBIAN13_TARGETS)

bench:
	@scripts/ensure-packages build test
	@$(call in,$(BENCH_BUILD)) $(CONFIGURE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	@$(call in,$(BENCH_BUILD)) cmake --build $(BENCH_BUILD) -j $(JOBS) \
		--target glyphora_bench glyphora_startup_bench glyphora_window_bench glyphora_cli_bench \
		glyphora_search_benches
	@rm -f $(BENCH_SUMMARY)
	@$(BENCH_BUILD)/bench/glyphora_bench $(BENCH_ARGS)
	@$(BENCH_ENV) bench/startup.sh $(BENCH_RUNS)
	@$(BENCH_BUILD)/bench/window_paste/glyphora_window_bench $(BENCH_RUNS)
	@$(BENCH_ENV) bench/command_line.sh $(BENCH_RUNS)
	@$(BENCH_ENV) bench/search_activation.sh $(BENCH_RUNS)
	@printf '\nSummary: where a user waits, against the floors (median ratio, middle half)\n'
	@cat $(BENCH_SUMMARY)

# The whole tree is instrumented, so that the fuzzers see the coverage of the core.
fuzz:
	@scripts/ensure-packages build test release
	@$(call in,$(FUZZ_BUILD)) $(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DGLYPHORA_LIBFUZZER=ON -DGLYPHORA_HARDENING=OFF
	@$(call in,$(FUZZ_BUILD)) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target glyphora_fuzzers
	@fuzz/run.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

PREFIX ?= /usr/local

# What is installed, and nothing else: the program, its modules and manual pages (the
# Russian one is made in the Russian locale), built with the build set alone.
define build_installed
@scripts/ensure-locales $(LOCALES)
@$(call in,$(BUILD)) sh -c '$(configure_program)'
@$(call in,$(BUILD)) cmake --build $(BUILD) -j $(JOBS) --target glyphora_installed
endef

install:
	@scripts/ensure-writable $(PREFIX)
	@scripts/ensure-packages build
	$(build_installed)
	@$(call in,$(BUILD)) cmake --install $(BUILD) --prefix $(PREFIX)

# The same, made into a .deb with the package set's tools, which find its dependencies.
package:
	@scripts/ensure-packages build package
	$(build_installed)
	@$(call in,$(BUILD)) cpack -G DEB -B $(BUILD) --config $(BUILD)/CPackConfig.cmake

# The pictures in the README: the real window, drawn offscreen by its own test.
SHOTS := glyphora-closed.png glyphora-open.png glyphora-code-pages.png

screenshots: build
	@cd $(BUILD)/tests/window && \
		QT_QPA_PLATFORM=offscreen ./window_converter_window_test -silent writesPicturesOfTheWindow && \
		QT_QPA_PLATFORM=offscreen ./window_code_page_chooser_test -silent writesPictureOfTheChooser
	@mkdir -p docs/screenshots
	@cp $(addprefix $(BUILD)/tests/window/,$(SHOTS)) docs/screenshots/

# Brings the catalogues in src/translations up to date with the program's texts: a new text
# comes in unfinished, waiting for its translation; a text that is gone goes.
translations: configure
	@cmake --build $(BUILD) --target glyphora_update_translations

clean:
	rm -rf $(BUILD)
