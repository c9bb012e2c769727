#pragma once
// Resistance values as people write them: 4700, 4.7k, 4k7, 4K7, 0R47, R47, 4L7, 1M, 4.7meg,
// 2m2, 1T, 2.2 Ohm, 10 mOhm.
#include "bands/decimal.h"

#include <optional>
#include <string>
#include <string_view>

// Whether a value was scaled by m, milli, which is easily meant as M, mega.
enum class TScaleLetter { Other, Milli };

// The value, read as decimal digits and a power of ten, never through a double. Letters
// L, R, K, G and T (either case) scale by 10^-3, 1, 10^3, 10^9 and 10^12, m by 10^-3 and M
// by 10^6, after the number or in place of its point; "meg" (any case) after the number
// scales by 10^6 too. A unit (Ohm, Ohms or the sign Ω) may follow, after blanks or none.
// Error is empty when the text is a value, 0 included; otherwise it says why not, also of a
// number that is no resistance (-47, +47, nan), and Value is 0.
struct TValueText {
    TDecimal Value;
    std::string Error;
    TScaleLetter Letter = TScaleLetter::Other;
};
TValueText ReadValueText(std::string_view text);

// The longest value text read; longer ones are refused rather than scanned.
constexpr std::size_t MaxValueTextLength = 64;

// Whether a text begins as a number does, a digit or a point after a sign or none, or is a
// word for what is no number: "-47", "+.5", "4k7", "nan", "inf".
bool LooksLikeNumber(std::string_view text);

// A plain decimal number, digits with at most one point and nothing else: 5, 5.0, 05, .5;
// none for any other text or one of more than MaxSignificantDigits significant digits.
std::optional<TDecimal> ReadDecimal(std::string_view text);
