#pragma once
// The resistance text that opens the result line: at most five characters of number and
// a K, M or G suffix for large values, such as "162K", "4.7" or "999M".
#include <string>

// The text of a resistance in ohms: "  N/A" for 0 and for anything that is not a finite
// value of 0 or more; otherwise the scaled value through FloatToFixed, StripZeros,
// StripLeadingBlanks and RoundToWidth(.., 4), followed by its suffix.
std::string FormatResistance(double value);

// x with exactly four decimals, right-aligned in at least 7 characters: "16.2000",
// " 0.1000".
std::string FloatToFixed(double x);

// Only if t holds a ".": removes trailing "0"s, then a "." left at the end.
std::string StripZeros(std::string t);

// Removes all leading blanks.
std::string StripLeadingBlanks(std::string t);

// Cuts the number text t (digits with at most one ".") to count + 1 characters, rounding
// up when the first dropped digit is "5" or more; a "." left last goes too, zeros left by
// the carry stay. A carry may run over the point and past the first digit ("99.9995" with
// count 4 gives "100.0"). Digits in front of the point are never dropped: an integer part
// of count + 1 digits or more is kept whole and rounded by its fraction ("12345.6" with
// count 4 gives "12346"). A count below 0 counts as 0.
std::string RoundToWidth(std::string t, int count);
