#include "art/resistorart.h"

#include "art/mirroredbody.h"

#include <array>

namespace {

constexpr int Width = 180;
constexpr int Height = 50;
// The body is symmetric about the line halfway between x 0 and this x.
constexpr int BodyMirrorSum = 159;
constexpr int BodyMiddleX = BodyMirrorSum / 2;

// Rows 0 to 7 of the left end cap and the waist up to the middle; later rows repeat row 7.
// The cap's top edge is two pixels thick and steps down to the waist's top line at row 5;
// the waist's outline is two pixels thick too (rows 5 and 6).
constexpr std::array<TQuarterRow, 8> BodyQuarter{{
    {27, 38, 1, 0},
    {26, 39, 1, 0},
    {25, 40, 27, 38},
    {24, 41, 26, 39},
    {24, 42, 26, 40},
    {24, BodyMiddleX, 26, 41},
    {24, BodyMiddleX, 26, 42},
    {24, BodyMiddleX, 26, BodyMiddleX},
}};

struct TRun {
    int Y, Left, Right;
};

// The leads, with a white highlight along row 23 and slanted ends.
constexpr std::array<TRun, 12> Leads{{
    {22, 0, 25},
    {23, 0, 1},
    {23, 22, 25},
    {24, 1, 25},
    {25, 2, 25},
    {26, 2, 25},
    {22, 134, 161},
    {23, 134, 136},
    {23, 160, 160},
    {24, 134, 159},
    {25, 134, 158},
    {26, 134, 158},
}};

} // namespace

TBitmap DrawResistor(TLayout layout) {
    TBitmap b(Width, Height, BackgroundColor);
    DrawMirroredBody(b, BodyQuarter, BodyMirrorSum, BodyColor);
    for (const TRun& r : Leads)
        FillRun(b, r.Y, r.Left, r.Right, ColorOf(OutlineColor));
    const TBands& bands = PristineBands(layout);
    for (std::size_t i = 0; i < BandStrips.size(); ++i)
        if (bands[i])
            DrawBandStrip(b, BandStrips[i], PaintColor(Index(*bands[i])));
    return b;
}
