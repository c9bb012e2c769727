#pragma once
// The words both reports use, in Windows-1252: names of roles, layouts, colours and series,
// resistances, ranges and the reasons behind a verdict.
#include "bands/direction.h"
#include "bands/encode.h"
#include "bands/smd.h"

#include <string>
#include <string_view>
#include <vector>

std::string_view RoleName(const TCodeRole& role); // "first digit", "temperature coefficient"
std::string_view LayoutName(TLayout layout);      // "four-band"
std::string_view CodeName(TCodeShape shape);      // "three-band", "four-band", ... "six-band"
std::string_view DirectionName(TDirection d);     // "as given", "reversed"
std::vector<std::string> ColorNames(const std::vector<int>& colors);
std::vector<std::string> AcceptedColors(const TCodeRole& role);
std::vector<std::string> SeriesNames(const std::vector<TSeries>& series);
std::string Joined(const std::vector<std::string>& words, std::string_view between);

// A resistance exactly, in the window's style of a K, M or G suffix (and T) and " Ohm":
// "4.7K Ohm", "0.47 Ohm", "162.5K Ohm".
std::string OhmText(const TDecimal& value);

// The line the window's result box writes for a value and a tolerance in percent, as it
// writes its own: "1K Ohm   \xB1 5%".
std::string ResultText(const TDecimal& value, const TDecimal& tolerance);

// "950 Ohm \x85 1.05K Ohm"
std::string RangeText(const TRange& range);

// "\xB1 5%"
std::string PercentText(const TDecimal& tolerance);

// Whether the series a tolerance calls for hold a value, from the series that hold it:
// "E24 (\xB1 5%) holds it", "E96 or E24 (\xB1 1%) does not hold it", and where only some
// do, "E24 (\xB1 1%) holds it; E96 does not".
std::string CalledText(const TSeriesFit& fit, const TDecimal& tolerance);

// "band 1 (first digit) does not take Gold; it takes Brown, Red, ..."
std::string RefusalText(const TRefusal& refusal);

// The same in a few words, for the end that is no code beside one that is:
// "Gold is no first digit".
std::string ShortRefusalText(const TRefusal& refusal);

// "too many significant digits", "too small", "too large"
std::string NoCodeText(TNoCode why);

// Why one reading is the likelier, from the usual facts only it holds and those only the
// other holds: "only its value is in the series its tolerance calls for".
std::string LikelierBecauseText(const TDirectionCheck& check);

// A usual fact as a JSON key: "tolerance series", "any series", "everyday tolerance",
// "everyday value".
std::string_view UsualFactKey(TUsualFact fact);

// When the colours do not decide: how to tell the ends of a code apart on the part.
std::string UndecidedText(TTail tail);

// "100 ppm/K"
std::string CoefficientText(int ppmPerKelvin);

// "three digits", "four digits", "EIA-96", "zero-ohm link"
std::string_view MarkingFormName(TMarkingForm form);

// How a marking gives its reading: "three digits, 10 and 3 zeros", "three characters, R as
// the decimal point", "EIA-96, 01 is 100 and C multiplies by 100; a 1% part".
std::string MarkingKindText(std::string_view marking, const TMarkingReading& reading);

// A marking's value as the first line of its report: "10K Ohm", and for EIA-96 with the
// tolerance as a result line writes it, "10K Ohm   \xB1 1%".
std::string MarkingValueLine(const TMarkingReading& reading);

// The values of a marking's readings: "10K Ohm", "47 Ohm or 3.01 Ohm".
std::string MarkingValuesText(const std::vector<TMarkingReading>& readings);

// Said of a value read with m: "m is milli, M is mega".
std::string_view MilliNoteText();
