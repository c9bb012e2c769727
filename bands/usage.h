#pragma once
// The program's help, and the lists of facts from the colour code that it shares with the
// error lines.
#include <string>

// The usage that --help prints.
std::string UsageText();

// The tolerances of the tolerance bands in percent, widest first: "10 5 2 1 0.5 ...".
std::string ToleranceTexts();

// The numbers of colours read: "1, 3, 4, 5 or 6".
std::string ColourCounts();
