#pragma once
// The program's help, and the lists of facts from the colour code that it shares with the
// error lines.
#include <string>

// The usage that --help prints.
std::string UsageText();

// The tolerances of the tolerance bands, in percent: "1 2 0.5 0.25 0.1 0.05 5 10".
std::string ToleranceTexts();

// The numbers of colours read: "1, 3, 4, 5 or 6".
std::string ColourCounts();
