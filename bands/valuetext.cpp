#include "bands/valuetext.h"

#include "bands/quoted.h"

#include <array>
#include <cctype>
#include <optional>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The power of ten of a scale letter: L, R, K, G and T in either case, as the letter code
// of resistor markings has them; m is milli and M mega, as SI writes them.
std::optional<int> ScaleOf(char letter) {
    switch (letter) {
    case 'l':
    case 'L':
        return -3;
    case 'r':
    case 'R':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'm':
        return -3;
    case 'M':
        return 6;
    case 'g':
    case 'G':
        return 9;
    case 't':
    case 'T':
        return 12;
    default:
        return std::nullopt;
    }
}

// Megohms also as engineers' software writes them: "4.7meg", "4.7 MEG".
constexpr std::string_view MegSuffix = "meg";
constexpr int MegExponent = 6;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The text without a trailing unit and the blanks before it.
std::string_view WithoutUnit(std::string_view t) {
    // The ohm sign as U+03A9 and as U+2126, in UTF-8.
    constexpr std::array<std::string_view, 4> units{"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"};
    for (std::string_view unit : units)
        if (t.size() >= unit.size() && EqualsIgnoringCase(t.substr(t.size() - unit.size()), unit))
            return TrimBlanks(t.substr(0, t.size() - unit.size()));
    return t;
}

// Collects the digits of a number one by one: leading zeros are dropped, and each digit
// after the point lowers the exponent.
class TDigits {
  public:
    bool Add(char c, bool afterPoint) {
        if (afterPoint)
            --exponent_;
        if (digits_ == 0 && c == '0')
            return true;
        if (++count_ > MaxSignificantDigits) {
            // Zeros beyond the significant ones only count as a power of ten.
            if (c != '0')
                return false;
            ++exponent_;
            return true;
        }
        digits_ = digits_ * 10 + static_cast<std::uint64_t>(c - '0');
        return true;
    }
    TDecimal Value(int scale) const { return MakeDecimal(digits_, exponent_ + scale); }

  private:
    std::uint64_t digits_ = 0;
    int count_ = 0;
    int exponent_ = 0;
};

const char* const kUnreadable =
    "is not a resistance value; write it as 4700, 4.7k, 4k7, 0R47 or 2.2 Ohm";

bool IsSign(char c) {
    return c == '-' || c == '+';
}

std::string_view WithoutSign(std::string_view t) {
    return !t.empty() && IsSign(t.front()) ? t.substr(1) : t;
}

// The words for what is no number, and what each is.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> NoNumbers{{
    {"nan", "it is not a number"},
    {"inf", "it is infinite"},
    {"infinity", "it is infinite"},
}};

std::optional<std::string_view> NoNumberReason(std::string_view t) {
    for (auto [word, reason] : NoNumbers)
        if (EqualsIgnoringCase(WithoutSign(t), word))
            return reason;
    return std::nullopt;
}

// Why a number is no resistance value: what it is, or how it is written instead; none for
// a text that is no such number.
std::optional<std::string> NotAResistance(std::string_view t) {
    if (const auto reason = NoNumberReason(t))
        return std::string(*reason);
    if (t.empty() || !IsSign(t.front()))
        return std::nullopt;
    const std::string_view magnitude = t.substr(1);
    const TValueText read = ReadValueText(magnitude);
    if (!read.Error.empty())
        return std::nullopt;
    if (t.front() == '-' && read.Value.Digits != 0)
        return std::string("it is negative");
    return "write it without the sign, as " + Quoted(magnitude);
}

} // namespace

bool LooksLikeNumber(std::string_view text) {
    const std::string_view t = WithoutSign(text);
    return NoNumberReason(text) || (!t.empty() && (IsDigit(t.front()) || t.front() == '.'));
}

std::optional<TDecimal> ReadDecimal(std::string_view text) {
    TDigits digits;
    bool afterPoint = false, anyDigit = false;
    for (char c : text) {
        if (IsDigit(c)) {
            anyDigit = true;
            if (!digits.Add(c, afterPoint))
                return std::nullopt;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    return digits.Value(0);
}

TValueText ReadValueText(std::string_view text) {
    const std::string quoted = Quoted(text, MaxValueTextLength);
    if (text.size() > MaxValueTextLength)
        return {{}, quoted + " is too long for a resistance value"};
    if (const auto why = NotAResistance(TrimBlanks(text)))
        return {{}, quoted + " is not a resistance value: " + *why};
    std::string_view t = WithoutUnit(TrimBlanks(text));
    // A scale at the end, after blanks or none: "4.7k", "4.7 k", "4.7meg".
    int scale = 0;
    bool scaled = false, milli = false;
    if (t.size() >= MegSuffix.size() &&
        EqualsIgnoringCase(t.substr(t.size() - MegSuffix.size()), MegSuffix)) {
        scale = MegExponent;
        scaled = true;
        t = TrimBlanks(t.substr(0, t.size() - MegSuffix.size()));
    } else if (!t.empty() && ScaleOf(t.back())) {
        scale = *ScaleOf(t.back());
        scaled = true;
        milli = t.back() == 'm';
        t = TrimBlanks(t.substr(0, t.size() - 1));
    }
    TDigits digits;
    bool afterPoint = false, anyDigit = false;
    for (char c : t) {
        if (IsDigit(c)) {
            anyDigit = true;
            if (!digits.Add(c, afterPoint))
                return {{}, quoted + " has more than 18 significant digits"};
        } else if (!afterPoint && c == '.') {
            afterPoint = true;
        } else if (!afterPoint && !scaled && ScaleOf(c)) {
            // A letter in place of the point: "4k7", "0R47", "R47", "2m2".
            scale = *ScaleOf(c);
            scaled = afterPoint = true;
            milli = c == 'm';
        } else {
            return {{}, quoted + " " + kUnreadable};
        }
    }
    if (!anyDigit)
        return {{}, quoted + " " + kUnreadable};
    return {digits.Value(scale), "", milli ? TScaleLetter::Milli : TScaleLetter::Other};
}
