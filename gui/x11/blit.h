#pragma once
#include "gui/bitmap.h"
#include "gui/x11/connection.h"

// Sends the pixels of `bitmap` inside r (clipped to the bitmap) to the same place in the
// window, which has the display's default visual. Where that visual stores pixels as the
// bitmap does they go straight from the bitmap's rows; otherwise only the pixels inside r
// are converted to it.
void PutPixels(const TX11Connection& display, Window w, const TBitmap& bitmap, const TRect& r);
