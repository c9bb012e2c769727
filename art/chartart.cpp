#include "art/chartart.h"

#include "art/artcolors.h"
#include "art/pixelrun.h"

#include <array>

namespace {

constexpr int Width = 15;

// The band role whose accepted colours each chart offers, in TChart's order.
constexpr std::array<TBandRole, 4> ChartRole{TBandRole::FirstDigit, TBandRole::SecondDigit,
                                             TBandRole::Multiplier, TBandRole::Tolerance};

// The Grey swatch shows the darker grey of the resistor's outline, not Grey's paint.
TColor SwatchColor(int index) {
    return index == Index(TColorIndex::Grey) ? ColorOf(OutlineColor) : PaintColor(index);
}

// The black frame of a row lies on the pixel row above it and on its own last pixel row, so
// neighbouring swatches share a line; the top row has no line above it.
void DrawSwatch(TBitmap& b, int index) {
    const int top = index * ChartRowHeight;
    FillBlock(b, 0, std::max(top - 1, 0), Width - 1, top + ChartRowHeight - 1, clBlack);
    FillBlock(b, 1, top, Width - 2, top + ChartRowHeight - 2, SwatchColor(index));
}

} // namespace

TBitmap DrawChart(TChart chart) {
    TBitmap b(Width, ColorCount * ChartRowHeight, BackgroundColor);
    const TBandRole role = ChartRole[static_cast<std::size_t>(chart)];
    for (int k = 0; k < ColorCount; ++k)
        if (Accepts(role, k))
            DrawSwatch(b, k);
    return b;
}
