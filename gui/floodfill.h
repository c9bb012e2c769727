#pragma once
#include "gui/bitmap.h"

// Fills, in `fill`, the 4-connected region of device pixels around (x, y), bounded by
// pixels of exactly `border` and by the bitmap's edges; returns the bounding box of the
// pixels filled. (x, y) must lie inside the bitmap on a pixel that is not `border`. Ends
// whatever the region already holds, also where `fill` is `border`.
TRect FloodFillRegion(TBitmap& bitmap, int x, int y, TColor border, TColor fill);
