#pragma once
// The resistor colour code: the twelve colours, how each is painted on the resistor
// picture, the two band layouts and their fresh bands, and what a colour means in each
// band role.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TRgb {
    std::uint8_t R, G, B;
    bool operator==(const TRgb&) const = default;
};

// The twelve colours in colour-code order. A colour index, 0 (Black) to 11 (Silver), is
// also the row of every swatch chart, so charts, tables and the hover state count it as
// an int; Index gives that int.
enum class TColorIndex {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Purple,
    Grey,
    White,
    Gold,
    Silver
};

constexpr int Index(TColorIndex c) {
    return static_cast<int>(c);
}

constexpr int ColorCount = Index(TColorIndex::Silver) + 1;
extern const std::array<std::string_view, ColorCount> ColorName;

using TBandColorTable = std::array<TRgb, ColorCount>;
// The colour a band of each colour index is painted in; none equals OutlineColor, so a
// bounded fill of a band can be repeated with any colour. Grey is painted lighter than its
// swatch, whose grey is the outline colour.
constexpr TBandColorTable PaintColors{{
    {0, 0, 0},
    {153, 102, 51},
    {255, 0, 0},
    {255, 102, 0},
    {255, 255, 0},
    {51, 204, 51},
    {0, 0, 255},
    {204, 0, 204},
    {191, 191, 191},
    {255, 255, 255},
    {255, 204, 51},
    {204, 204, 204},
}};
// Fills a table with PaintColors.
void FillBandColor(TBandColorTable& BandColor);

// The outline of the resistor drawing, where band painting stops.
constexpr TRgb OutlineColor{153, 153, 153};

// Five bands (three digits, multiplier, tolerance) or four (two digits, multiplier,
// tolerance, with band position 4 left empty).
enum class TLayout { FiveBand, FourBand };

// The colour of each band position of a fresh resistor in a layout, index = position - 1:
// five-band Brown, Blue, Red, Orange, Brown; four-band Brown, Black, Red, none, Gold. The
// resistor pictures and the layouts' defaults both start from it.
using TBands = std::array<std::optional<TColorIndex>, 5>;
const TBands& PristineBands(TLayout layout);

enum class TBandRole { FirstDigit, SecondDigit, ThirdDigit, Multiplier, Tolerance };

// The role of band position 1..5 in the given layout; none for position 4 in the
// four-band layout and for positions outside 1..5.
std::optional<TBandRole> RoleOfPosition(int position, TLayout layout);

// Whether the role offers the colour index; any int may be asked, also one outside 0..11.
bool Accepts(TBandRole role, int index);

// 10 to the power i for any i: exact for 0 <= i <= 22 (the multiplier uses 0..6), else the
// nearest double, which is 0 far below and infinity far above.
double Power10(int i);

// The factor of a colour index that the multiplier role accepts; 0 for any other index.
double MultiplierFactor(int index);

// The tolerance in percent ("1", "0.5", ...) of a colour index that the tolerance role
// accepts; empty for any other index.
std::string ToleranceTextOf(int index);

// The text shown above the band while the pointer rests on an accepted colour index, in
// Windows-1252: "7", "X 1000", "\xF7 10", "\xB1 5%"; empty for an index the role refuses.
std::string HoverLabel(TBandRole role, int index);
