#pragma once
// A band strip of a resistor picture: a painted block between two one-pixel outline
// columns, closed above and below by the body's outline.
#include "art/artcolors.h"
#include "art/pixelrun.h"

struct TBandStrip {
    int Left, Right, Top, Bottom; // the painted inside, inclusive
};

inline void DrawBandStrip(TBitmap& b, const TBandStrip& s, TColor paint) {
    FillBlock(b, s.Left - 1, s.Top, s.Left - 1, s.Bottom, ColorOf(OutlineColor));
    FillBlock(b, s.Right + 1, s.Top, s.Right + 1, s.Bottom, ColorOf(OutlineColor));
    FillBlock(b, s.Left, s.Top, s.Right, s.Bottom, paint);
}
