#pragma once
// Surface-mount resistor markings: three digits (103), four digits (1002), either of them
// with R as the decimal point (4R7, 49R9), EIA-96 codes (01C) and zero-ohm links (0).
#include "bands/decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TMarkingForm {
    ThreeDigits, // two digits and a power of ten (103, 220), or R as the point (4R7, R10)
    FourDigits,  // three digits and a power of ten (1002, 4700), or R as the point (49R9)
    Eia96,       // the number of an E96 value, 01 to 96, and a multiplier letter (01C)
    ZeroOhm,     // 0, 00, 000 or 0000
};

// The tolerance of a part marked in EIA-96, in percent.
constexpr TDecimal Eia96Tolerance{1, 0};

struct TMarkingReading {
    TMarkingForm Form;
    TDecimal Value; // ohms
};

// What a marking reads as, letters in either case: nothing when it is no marking, and
// two readings when it reads two ways (47R is 47 Ohm with R as the point, and 3.01 Ohm as
// EIA-96 code 47 with R), the one with R as the point first. Digits never lead with a zero
// but in the zero-ohm markings; before an R stands nothing, 0, or digits without one.
std::vector<TMarkingReading> ReadMarking(std::string_view marking);

// The marking of a value above 0 in a form other than ZeroOhm, if that form shows the
// value exactly: 10K is 103, 1002 and 01C; 4.7 Ohm is 4R7 and 4R70; EIA-96 is written with
// the first of two letters that mean the same (Y for R, X for S, B for H).
std::optional<std::string> MarkingOf(const TDecimal& value, TMarkingForm form);

// Every marking of a value, one in each form that shows it, in the order of the forms; a
// zero-ohm link's are 0 and 000.
std::vector<std::string> MarkingsOf(const TDecimal& value);

// The power of ten of an EIA-96 multiplier letter, in either case: -3 for Z, 2 for C.
std::optional<int> Eia96LetterExponent(char letter);
