#pragma once
// The colours that the pictures share.
#include "gui/color.h"
#include "model/colorcode.h"

constexpr TColor ColorOf(TRgb c) {
    return RGB(c.R, c.G, c.B);
}

constexpr TColor BackgroundColor = clWhite;
constexpr TColor BodyColor = RGB(255, 255, 204);

// The colour a band of colour index 0..11 is painted in.
TColor PaintColor(int index);
