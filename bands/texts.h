#pragma once
// The words both reports use, in Windows-1252: names of roles, layouts, colours and series,
// resistances, ranges and the reasons behind a verdict.
#include "bands/direction.h"
#include "bands/encode.h"

#include <string>
#include <string_view>
#include <vector>

std::string_view RoleName(TBandRole role);    // "first digit"
std::string_view LayoutName(TLayout layout);  // "four-band"
std::string_view DirectionName(TDirection d); // "as given", "reversed"
std::vector<std::string> ColorNames(const std::vector<int>& colors);
std::vector<std::string> AcceptedColors(TBandRole role);
std::vector<std::string> SeriesNames(const std::vector<TSeries>& series);
std::string Joined(const std::vector<std::string>& words, std::string_view between);

// A resistance exactly, in the window's style of a K, M or G suffix and " Ohm":
// "4.7K Ohm", "0.47 Ohm", "162.5K Ohm".
std::string OhmText(const TDecimal& value);

// "950 Ohm \x85 1.05K Ohm"
std::string RangeText(const TRange& range);

// "\xB1 5%"
std::string PercentText(const TDecimal& tolerance);

// "E24 (\xB1 5%) holds it", "E96 or E24 (\xB1 1%) does not hold it"
std::string CalledText(const std::vector<TSeries>& called, const TDecimal& tolerance, bool in);

// "band 1 (first digit) does not take Gold; it takes Brown, Red, ..."
std::string RefusalText(const TRefusal& refusal);

// The same in a few words, for the end that is no code beside one that is:
// "Gold is no first digit".
std::string ShortRefusalText(const TRefusal& refusal);

// "too many significant digits", "too small", "too large"
std::string NoCodeText(TNoCode why);

// Why one reading is the likelier: a sentence for text, a key for JSON.
std::string_view LikelierBecauseText();
std::string_view LikelierBecauseKey();

// When the colours do not decide: how to tell the ends apart on the part.
std::string_view UndecidedText();
