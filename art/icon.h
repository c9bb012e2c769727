#pragma once
#include "bitmap.h"

// The application's icon, size x size pixels: a resistor lying diagonally from the lower
// left to the upper right, with a yellow body, coloured bands and grey leads, on white.
// Size 32 is the 16-colour picture the window uses (every pixel one of the 16 standard
// colours); every other size draws the same design for that size, anti-aliased. A size
// below 1 gives an empty bitmap.
TBitmap DrawIcon(int size);
