#pragma once
// The fonts installed on the system, as its font configuration lists them.
#include <string>

// Loads the system's font configuration, the slowest step before the first text. Meant to
// run on a thread of its own at start-up, overlapping work that needs no text; the first
// text drawn or font asked about then waits for it to finish.
void PrepareFonts();

// Whether a font family of exactly this name is installed (no substitutes).
bool IsFontInstalled(const std::string& family);
