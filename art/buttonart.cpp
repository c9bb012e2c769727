#include "art/buttonart.h"

#include "art/bandstrip.h"
#include "art/mirroredbody.h"

#include <array>

namespace {

constexpr int Width = 90;
constexpr int Height = 25;
constexpr int MirrorSum = Width - 1;
constexpr int MiddleX = MirrorSum / 2;

// Rows 0 to 3 of the left end cap (x 14 to 22) and of the body, whose top line is row 2;
// later rows repeat row 3.
constexpr std::array<TQuarterRow, 4> BodyQuarter{{
    {16, 20, 1, 0},
    {15, 21, 16, 20},
    {14, MiddleX, 15, 21},
    {14, 14, 15, MiddleX},
}};

// The left lead, up to the cap's wall at x 14; the right one is its mirror image.
constexpr int LeadLeft = 1, LeadRight = 13, LeadTop = 11, LeadBottom = 13;

constexpr std::array<TBandStrip, 5> Strips{{
    {18, 20, 1, 23}, // on the left end cap
    {29, 31, 3, 21},
    {40, 42, 3, 21},
    {51, 53, 3, 21}, // five-band picture only
    {69, 71, 1, 23}, // on the right end cap
}};

// The colour of each strip's band; none where the picture has no band.
using enum TColorIndex;
constexpr TBands FiveBandColors{Yellow, Purple, Green, Red, Brown};
constexpr TBands FourBandColors{Yellow, Purple, Orange, std::nullopt, Gold};

} // namespace

TBitmap DrawModeButton(TLayout layout, TButtonLook look) {
    const bool coloured = look == TButtonLook::Coloured;
    TBitmap b(Width, Height, BackgroundColor);
    DrawMirroredBody(b, BodyQuarter, MirrorSum, coloured ? BodyColor : BackgroundColor);
    FillBlock(b, LeadLeft, LeadTop, LeadRight, LeadBottom, ColorOf(OutlineColor));
    FillBlock(b, MirrorSum - LeadRight, LeadTop, MirrorSum - LeadLeft, LeadBottom,
              ColorOf(OutlineColor));
    const TBands& bands = layout == TLayout::FourBand ? FourBandColors : FiveBandColors;
    for (std::size_t i = 0; i < Strips.size(); ++i)
        if (bands[i])
            DrawBandStrip(b, Strips[i],
                          coloured ? PaintColor(Index(*bands[i])) : ColorOf(OutlineColor));
    return b;
}
