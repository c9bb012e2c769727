#pragma once
#include "gui/icon.h"

#include <vector>

// The size of the window's own icon, drawn in the 16 standard colours alone.
constexpr int WindowIconSize = 32;

// The sizes the window hands its window manager, which takes the one that suits its title
// bar, panel or switcher: the 16-colour picture and the anti-aliased ones either side of it.
constexpr int WindowIconSizes[] = {16, WindowIconSize, 48};

// The application's icon, size x size pixels: a resistor lying diagonally from the lower
// left to the upper right, with a yellow body, coloured bands and grey leads, on a
// transparent background (white in Picture, for whatever ignores the alpha).
// WindowIconSize is the 16-colour picture the window uses: every opaque pixel one of the 16
// standard colours, and every pixel either opaque or transparent, a one-bit mask. Every
// other size draws the same design for that size, anti-aliased: the alpha is the share of
// the pixel the design covers, and Picture the mean colour of that share alone, so the
// edges carry no trace of the background. A size below 1 gives an empty icon.
TIcon DrawIcon(int size);

// The icon at each of WindowIconSizes, in that order.
std::vector<TIcon> DrawWindowIcons();
