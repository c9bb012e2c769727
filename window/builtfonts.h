#pragma once
// What the build machine's font configuration answered for the families the window uses,
// recorded when the program was built (ohmerly_expectfonts), for its first frame.
#include "gui/text/fontexpectation.h"

TFontExpectation BuiltFontExpectation();
