#pragma once
// Answers about fonts given from an expectation (gui/text/fontexpectation.h) while the font
// configuration loads, and the record of them, to be checked against the configuration once
// it has loaded. One thread only: the one that draws.
#include "gui/text/fontexpectation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// From now until StopExpectingFonts, the face and the installed-or-not answer of each
// family of `expectation` whose face file is still as recorded come from it; those of a
// family whose file is gone or changed, like those of every family not expected, wait for
// the configuration as before. Returns whether every family's file was as recorded.
bool ExpectFonts(TFontExpectation expectation);

// While expecting: the face expected for `family`, if any.
std::optional<TFontFile> ExpectedFace(const std::string& family);
// While expecting: whether `family` is expected to be installed, if it is expected at all;
// the answer is remembered as given.
std::optional<bool> ExpectedInstalled(const std::string& family);

// Ends the expectation, from now on nothing is expected; returns the installed-or-not
// answers given from it.
std::vector<std::pair<std::string, bool>> StopExpectingFonts();
