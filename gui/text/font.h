#pragma once
#include "gui/color.h"

#include <string>

// What a drawing surface writes text with. The face is whatever the system's font matcher
// finds closest to Name; Size is in points at 96 pixels per inch (8 pt is an 11-pixel em).
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    TColor Color = clWindowText;
};
