// The first three text steps of a resistance text: fixed-point digits, then trimming.
#include "model/formatresistance.h"

#include <array>
#include <cstdio>

std::string FloatToFixed(double x) {
    // Room for the widest double: a sign, 309 integer digits, the point and 4 decimals.
    // printf's conversion, which std::to_chars is defined to match (the program never
    // changes the C locale); to_chars would bring its own tables into memory at start-up,
    // pages that nothing else needs.
    std::array<char, 320> digits;
    const int written = std::snprintf(digits.data(), digits.size(), "%.4f", x);
    std::string t(digits.data(), static_cast<std::size_t>(written));
    constexpr std::size_t FieldWidth = 7;
    if (t.size() < FieldWidth)
        t.insert(0, FieldWidth - t.size(), ' ');
    return t;
}

std::string StripZeros(std::string t) {
    if (t.find('.') == std::string::npos)
        return t;
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}

std::string StripLeadingBlanks(std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    return t;
}
