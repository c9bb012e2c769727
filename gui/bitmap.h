#pragma once
#include "gui/color.h"
#include "gui/rect.h"
#include "module/export.h"

#include <vector>

// Opaque pixels, row by row, top row first. Copying a bitmap copies its pixels: two
// bitmaps never share storage. A bitmap drawn for a screen of device scale s holds s x s
// device pixels for each logical pixel of the picture; Scale() says which s that is, and
// everything else counts device pixels.
class OHMERLY_FOR_MODULES TBitmap {
  public:
    TBitmap() = default;
    // A picture of width x height logical pixels at `scale` (at least 1), that is
    // width * scale x height * scale pixels.
    TBitmap(int width, int height, TColor fill = clWhite, int scale = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    bool Empty() const { return pixels_.empty(); }
    TRect Bounds() const { return {0, 0, width_, height_}; }

    // x and y must lie inside the bitmap.
    TColor Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, TColor c) { pixels_[Index(x, y)] = c; }
    const TColor* Row(int y) const { return pixels_.data() + Index(0, y); }
    TColor* Row(int y) { return pixels_.data() + Index(0, y); }

    // The picture at `factor` times this scale: each pixel becomes factor x factor pixels
    // of its colour (nearest-neighbour enlargement). factor must be at least 1.
    TBitmap Enlarged(int factor) const;

    bool operator==(const TBitmap&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    std::vector<TColor> pixels_;
};
