# Thin wrapper over CMake and CTest; see README.md.
BUILD ?= build
GENERATOR := $(if $(shell command -v ninja),-G Ninja,)
CMAKE_FLAGS ?= $(if $(OHMERLY_WERROR),-DOHMERLY_WERROR=$(OHMERLY_WERROR),)
JOBS ?= $(shell nproc)

.PHONY: all run test configure clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ohmerly
	./$(BUILD)/window/ohmerly

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
