#pragma once
// The program's help, and the lists of facts from the colour code that it shares with the
// error lines.
#include <string>

// The usage that --help prints.
std::string UsageText();

// The tolerances of the tolerance bands in percent, widest first, and that of a code
// without one: "10 5 2 1 0.5 ... 0.01, or 20 for none".
std::string ToleranceTexts();

// The temperature coefficients of the coefficient bands in ppm/K, largest first:
// "250 100 50 25 20 15 10 5 1".
std::string CoefficientTexts();

// The numbers of colours read: "1, 3, 4, 5 or 6".
std::string ColourCounts();
