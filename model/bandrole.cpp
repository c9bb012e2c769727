// Band roles: which role each position plays, which colours a role offers, what an
// offered colour means there and how its hover label reads.
#include "model/colorcode.h"
#include "model/signs.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

using enum TColorIndex;

// Tolerance in percent by colour index; empty where the tolerance role offers nothing.
constexpr std::array<std::string_view, ColorCount> ToleranceTexts{
    "", "1", "2", "", "", "0.5", "0.25", "0.1", "0.05", "", "5", "10",
};

bool InRange(int index, TColorIndex first, TColorIndex last) {
    return Index(first) <= index && index <= Index(last);
}

bool Is(int index, TColorIndex c) {
    return index == Index(c);
}

std::string MultiplierLabel(int index) {
    if (Is(index, Gold))
        return std::string{DivisionSign} + " 10";
    if (Is(index, Silver))
        return std::string{DivisionSign} + " 100";
    return "X " + std::to_string(static_cast<std::int64_t>(Power10(index)));
}

} // namespace

std::optional<TBandRole> RoleOfPosition(int position, TLayout layout) {
    switch (position) {
    case 1:
        return TBandRole::FirstDigit;
    case 2:
        return TBandRole::SecondDigit;
    case 3:
        return layout == TLayout::FourBand ? TBandRole::Multiplier : TBandRole::ThirdDigit;
    case 4:
        if (layout == TLayout::FourBand)
            return std::nullopt;
        return TBandRole::Multiplier;
    case 5:
        return TBandRole::Tolerance;
    default:
        return std::nullopt;
    }
}

bool Accepts(TBandRole role, int index) {
    switch (role) {
    case TBandRole::FirstDigit:
        return InRange(index, Brown, White);
    case TBandRole::SecondDigit:
    case TBandRole::ThirdDigit:
        return InRange(index, Black, White);
    case TBandRole::Multiplier:
        return InRange(index, Black, Blue) || Is(index, Gold) || Is(index, Silver);
    case TBandRole::Tolerance:
        return InRange(index, Black, Silver) && !ToleranceTexts[index].empty();
    }
    return false;
}

double Power10(int i) {
    // Every power up to 10^22 is a double exactly; the others are read as the decimal
    // "1e<i>", which rounds to the nearest double, or overflows or underflows.
    static constexpr std::array<double, 23> exact = [] {
        std::array<double, 23> p{};
        double f = 1;
        for (double& x : p) {
            x = f;
            f *= 10;
        }
        return p;
    }();
    if (0 <= i && i < static_cast<int>(exact.size()))
        return exact[static_cast<std::size_t>(i)];
    char text[16] = "1e";
    char* const end = std::to_chars(text + 2, std::end(text), i).ptr;
    *end = '\0';
    // Without a decimal point the locale plays no part; beyond the range of a double it
    // gives infinity or zero.
    return std::strtod(text, nullptr);
}

double MultiplierFactor(int index) {
    if (!Accepts(TBandRole::Multiplier, index))
        return 0;
    if (Is(index, Gold))
        return 0.1;
    if (Is(index, Silver))
        return 0.01;
    return Power10(index);
}

std::string ToleranceTextOf(int index) {
    if (!InRange(index, Black, Silver))
        return {};
    return std::string(ToleranceTexts[index]);
}

std::string HoverLabel(TBandRole role, int index) {
    if (!Accepts(role, index))
        return {};
    switch (role) {
    case TBandRole::Multiplier:
        return MultiplierLabel(index);
    case TBandRole::Tolerance:
        return std::string{PlusMinusSign} + " " + ToleranceTextOf(index) + "%";
    default:
        return std::to_string(index);
    }
}
