#include "bands/smd.h"

#include "bands/series.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct TEiaLetter {
    char Letter;
    int Exponent;
};

// Where two letters share a factor, the first of them is the one written.
constexpr std::array<TEiaLetter, 12> EiaLetters{{
    {'Z', -3},
    {'Y', -2},
    {'R', -2},
    {'X', -1},
    {'S', -1},
    {'A', 0},
    {'B', 1},
    {'H', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
}};

constexpr std::array<std::string_view, 4> ZeroOhmMarkingsRead{"0", "00", "000", "0000"};
const std::vector<std::string> ZeroOhmMarkingsWritten{"0", "000"};

// The digits an EIA-96 code and the E96 values have.
constexpr int EiaDigits = 3;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view t) {
    return std::ranges::all_of(t, IsDigit);
}

std::uint64_t DigitsOf(std::string_view t) {
    std::uint64_t n = 0;
    for (char c : t)
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    return n;
}

std::uint64_t Pow10(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The significant digits of a digit marking of the form: 2 for three digits, 3 for four.
int SignificantOf(TMarkingForm form) {
    return form == TMarkingForm::ThreeDigits ? 2 : 3;
}

// "103", "1002": all digits but the last, then as many zeros as the last says.
std::optional<TDecimal> ReadDigits(std::string_view t) {
    if (!AllDigits(t) || t.front() == '0')
        return std::nullopt;
    return MakeDecimal(DigitsOf(t.substr(0, t.size() - 1)), t.back() - '0');
}

// "4R7", "R10", "49R9", "0R22": R as the decimal point.
std::optional<TDecimal> ReadRPoint(std::string_view t) {
    const std::size_t r = t.find_first_of("Rr");
    if (r == std::string_view::npos)
        return std::nullopt;
    const std::string_view whole = t.substr(0, r), fraction = t.substr(r + 1);
    if (!AllDigits(whole) || !AllDigits(fraction) || (whole.size() > 1 && whole.front() == '0'))
        return std::nullopt;
    const TDecimal value =
        MakeDecimal(DigitsOf(whole) * Pow10(static_cast<int>(fraction.size())) + DigitsOf(fraction),
                    -static_cast<int>(fraction.size()));
    if (value.Digits == 0)
        return std::nullopt;
    return value;
}

// "01C": the number of an E96 value in order, 01 for 100 to 96 for 976, and a letter.
std::optional<TDecimal> ReadEia96(std::string_view t) {
    if (t.size() != 3 || !AllDigits(t.substr(0, 2)))
        return std::nullopt;
    const auto number = DigitsOf(t.substr(0, 2));
    const auto values = SeriesValues(TSeries::E96);
    const auto exponent = Eia96LetterExponent(t[2]);
    if (number < 1 || number > values.size() || !exponent)
        return std::nullopt;
    return MakeDecimal(static_cast<std::uint64_t>(values[number - 1]), *exponent);
}

// A value's significant digits widened to `width` digits, and the power of ten that goes
// with them; none when it has more.
struct TWidened {
    std::uint64_t Digits;
    int Exponent;
};
std::optional<TWidened> Widened(const TDecimal& value, int width) {
    const int padding = width - SignificantDigits(value);
    if (padding < 0)
        return std::nullopt;
    return TWidened{value.Digits * Pow10(padding), value.Exponent - padding};
}

// In `width` digits with R as the point: 4.7 in two is 4R7, 0.47 R47, 10 in three 10R0.
std::optional<std::string> RPointMarking(const TDecimal& value, std::size_t width) {
    std::string text = PlainText(value);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string whole = text.substr(0, point);
    std::string fraction = point < text.size() ? text.substr(point + 1) : "";
    if (whole == "0")
        whole.clear();
    if (whole.size() + fraction.size() > width)
        return std::nullopt;
    fraction.resize(width - whole.size(), '0');
    return whole + "R" + fraction;
}

std::optional<std::string> DigitMarking(const TDecimal& value, TMarkingForm form) {
    const int significant = SignificantOf(form);
    // Below ten to the power of the digits but one, the power would be negative: R is the
    // point instead.
    if (value < MakeDecimal(1, significant - 1))
        return RPointMarking(value, static_cast<std::size_t>(significant));
    const auto widened = Widened(value, significant);
    if (!widened || widened->Exponent > 9)
        return std::nullopt;
    return std::to_string(widened->Digits) + static_cast<char>('0' + widened->Exponent);
}

std::optional<std::string> Eia96Marking(const TDecimal& value) {
    const auto widened = Widened(value, EiaDigits);
    if (!widened)
        return std::nullopt;
    const auto values = SeriesValues(TSeries::E96);
    const auto found = std::ranges::find(values, static_cast<int>(widened->Digits));
    const auto letter = std::ranges::find(EiaLetters, widened->Exponent, &TEiaLetter::Exponent);
    if (found == values.end() || letter == EiaLetters.end())
        return std::nullopt;
    const auto number = found - values.begin() + 1;
    return std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10),
                       letter->Letter};
}

} // namespace

std::optional<int> Eia96LetterExponent(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto found = std::ranges::find(EiaLetters, upper, &TEiaLetter::Letter);
    if (found == EiaLetters.end())
        return std::nullopt;
    return found->Exponent;
}

std::vector<TMarkingReading> ReadMarking(std::string_view marking) {
    if (std::ranges::find(ZeroOhmMarkingsRead, marking) != ZeroOhmMarkingsRead.end())
        return {{TMarkingForm::ZeroOhm, {}}};
    if (marking.size() != 3 && marking.size() != 4)
        return {};
    const TMarkingForm form =
        marking.size() == 3 ? TMarkingForm::ThreeDigits : TMarkingForm::FourDigits;
    std::vector<TMarkingReading> readings;
    if (const auto value = ReadDigits(marking))
        readings.push_back({form, *value});
    if (const auto value = ReadRPoint(marking))
        readings.push_back({form, *value});
    if (const auto value = ReadEia96(marking))
        readings.push_back({TMarkingForm::Eia96, *value});
    return readings;
}

std::optional<std::string> MarkingOf(const TDecimal& value, TMarkingForm form) {
    switch (form) {
    case TMarkingForm::ThreeDigits:
    case TMarkingForm::FourDigits:
        return DigitMarking(value, form);
    case TMarkingForm::Eia96:
        return Eia96Marking(value);
    case TMarkingForm::ZeroOhm:
        break;
    }
    return std::nullopt;
}

std::vector<std::string> MarkingsOf(const TDecimal& value) {
    if (value.Digits == 0)
        return ZeroOhmMarkingsWritten;
    std::vector<std::string> markings;
    for (TMarkingForm form :
         {TMarkingForm::ThreeDigits, TMarkingForm::FourDigits, TMarkingForm::Eia96})
        if (auto marking = MarkingOf(value, form))
            markings.push_back(std::move(*marking));
    return markings;
}
