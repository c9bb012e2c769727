#pragma once
#include "gui/bitmap.h"

#include <string>

// A binary PPM (P6, 8 bits a sample), as grim writes it, as a picture of scale 1; empty if
// the bytes are not one.
TBitmap PictureFromPpm(const std::string& bytes);
