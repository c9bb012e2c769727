// The series tables as IEC 60063 publishes them. E3 to E24 keep the historical values
// (27, 30, 33, 36, 39, 43, 47 and 82 lie off the rounded geometric steps), and E192 has
// 920 where the rounding gives 919.
#include "bands/series.h"

#include <algorithm>
#include <array>

namespace {

constexpr int E3[] = {10, 22, 47};
constexpr int E6[] = {10, 15, 22, 33, 47, 68};
constexpr int E12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int E24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int E48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                       178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                       316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                       562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int E96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                       140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                       196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                       274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                       383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                       536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                       750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int E192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The series' value `v` in the decade whose values start at ten to the power `decade`.
TDecimal ValueInDecade(TSeries s, int v, int decade) {
    return MakeDecimal(static_cast<std::uint64_t>(v), decade - (SeriesDigits(s) - 1));
}

// The power of ten of the value's leading digit: 0 for 4.7, 3 for 4700.
int DecadeOf(const TDecimal& value) {
    return SignificantDigits(value) + value.Exponent - 1;
}

} // namespace

std::string_view SeriesName(TSeries s) {
    constexpr std::array<std::string_view, 7> names{"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    return names[static_cast<std::size_t>(s)];
}

std::span<const int> SeriesValues(TSeries s) {
    switch (s) {
    case TSeries::E3:
        return E3;
    case TSeries::E6:
        return E6;
    case TSeries::E12:
        return E12;
    case TSeries::E24:
        return E24;
    case TSeries::E48:
        return E48;
    case TSeries::E96:
        return E96;
    case TSeries::E192:
        return E192;
    }
    return {};
}

int SeriesDigits(TSeries s) {
    return s < TSeries::E48 ? 2 : 3;
}

bool InSeries(TSeries s, const TDecimal& value) {
    if (value.Digits == 0)
        return false;
    const int decade = DecadeOf(value);
    const auto values = SeriesValues(s);
    return std::any_of(values.begin(), values.end(),
                       [&](int v) { return ValueInDecade(s, v, decade) == value; });
}

std::vector<TSeries> SeriesContaining(const TDecimal& value) {
    std::vector<TSeries> found;
    for (TSeries s : AllSeries)
        if (InSeries(s, value))
            found.push_back(s);
    return found;
}

TSeries SeriesForTolerance(const TDecimal& percent) {
    if (percent >= MakeDecimal(20, 0))
        return TSeries::E6;
    if (percent >= MakeDecimal(10, 0))
        return TSeries::E12;
    if (percent >= MakeDecimal(5, 0))
        return TSeries::E24;
    if (percent >= MakeDecimal(2, 0))
        return TSeries::E48;
    if (percent >= MakeDecimal(1, 0))
        return TSeries::E96;
    return TSeries::E192;
}

std::vector<TSeries> StandardSeries(const TDecimal& percent) {
    const TSeries called = SeriesForTolerance(percent);
    if (called == TSeries::E48 || called == TSeries::E96)
        return {called, TSeries::E24};
    return {called};
}

TNeighbours NearestInSeries(TSeries s, const TDecimal& value) {
    const int decade = DecadeOf(value);
    const auto values = SeriesValues(s);
    // The value lies in [10^decade, 10^(decade+1)); the candidates are that decade's values,
    // the last of the decade below and the first of the decade above.
    TNeighbours n{ValueInDecade(s, values.back(), decade - 1),
                  ValueInDecade(s, values.front(), decade + 1)};
    for (int v : values) {
        const TDecimal candidate = ValueInDecade(s, v, decade);
        if (candidate < value)
            n.Below = candidate;
        else if (candidate > value && candidate < n.Above)
            n.Above = candidate;
    }
    return n;
}

TNeighbours NearestInSeries(const std::vector<TSeries>& series, const TDecimal& value) {
    TNeighbours n = NearestInSeries(series.front(), value);
    for (TSeries s : series) {
        const TNeighbours other = NearestInSeries(s, value);
        n.Below = std::max(n.Below, other.Below);
        n.Above = std::min(n.Above, other.Above);
    }
    return n;
}

TSeriesFit SeriesFitOf(const TDecimal& value, const TDecimal& tolerancePercent) {
    TSeriesFit fit{SeriesContaining(value), StandardSeries(tolerancePercent), false};
    fit.InCalled = std::ranges::any_of(fit.Called, [&](TSeries s) { return InSeries(s, value); });
    return fit;
}
