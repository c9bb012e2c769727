#pragma once
// The fonts installed on the system, as its font configuration lists them.
#include <string>

// Whether a font family of exactly this name is installed (no substitutes). While fonts are
// expected (gui/text/expectedanswers.h), the expected answer for a family expected.
bool IsFontInstalled(const std::string& family);

// Ends the expectation of fonts once the configuration has loaded: true if any answer given
// from it, a face or an installed-or-not, differs from the configuration's. The faces that
// differ are forgotten; everything drawn so far must then be drawn again, and every choice
// made from an installed-or-not answer made again, to look as it does where nothing was
// expected. One thread only.
bool EndFontExpectation();
