#pragma once
#include "bitmap.h"

#include <optional>
#include <string>

// Writes the bitmap as an 8-bit RGB PNG file; false if the file cannot be written or the
// bitmap is empty.
bool WritePng(const TBitmap& bitmap, const std::string& path);

// Reads a PNG file of any colour type and depth; transparency is composed onto white.
// Nothing if the file is missing, not a PNG, damaged, or too large to hold in memory.
std::optional<TBitmap> ReadPng(const std::string& path);
