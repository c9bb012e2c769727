#pragma once
#include "color.h"
#include "colorcode.h"

inline TColor ToColor(TRgb c) {
    return RGB(c.R, c.G, c.B);
}
