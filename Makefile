# Glyphora: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all setup configure build run test install package clean

all: build

setup:
	@scripts/ensure-packages

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/window/glyphora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
