#pragma once
#include "gui/bitmap.h"
#include "gui/text/sizedface.h"

// Blends the glyph in `ink`, its first row and column at device pixel (x, y), onto the
// bitmap inside `cell` (device pixels); outside the cell nothing is drawn.
void DrawGlyph(TBitmap& bitmap, const TGlyph& glyph, long long x, long long y, const TRect& cell,
               TColor ink);
