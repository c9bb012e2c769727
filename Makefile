# Thin wrapper over CMake and CTest; see README.md.
BUILD ?= build
GENERATOR := $(if $(shell command -v ninja),-G Ninja,)
CMAKE_FLAGS ?= $(if $(OHMERLY_WERROR),-DOHMERLY_WERROR=$(OHMERLY_WERROR),)
JOBS ?= $(shell nproc)

WEB_BUILD ?= build-web

.PHONY: all run test web configure clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# A build folder configured while a part was left out configures itself again when the
# packages change (see CMakeLists.txt), so it picks up what was installed since.
configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ohmerly
	./$(BUILD)/window/ohmerly

# First the packages the tests need (tests/packages.txt): installed as root, otherwise
# the apt-get line to run. A test without a TIMEOUT of its own (CMakeLists.txt sets one
# on every test) still ends after five minutes.
test:
	@tests/packages.sh
	@$(MAKE) --no-print-directory all
	ctest --test-dir $(BUILD) --output-on-failure --timeout 300 -j $(JOBS)

# The web page, into $(WEB_BUILD)/site: the native build renders its glyphs and icons,
# emscripten builds the rest (README.md, The web page).
web: configure
	cmake --build $(BUILD) -j $(JOBS) --target ohmerly_bakeglyphs ohmerly_siteicons
	JOBS=$(JOBS) gui/web/build.sh $(WEB_BUILD) $(BUILD)/window/ohmerly_bakeglyphs \
		$(BUILD)/tools/ohmerly_siteicons

clean:
	rm -rf $(BUILD)
