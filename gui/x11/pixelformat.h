#pragma once
// Pixels for a TrueColor visual of any depth: the bitmap's 0x00RRGGBB colours rounded to
// the visual's channel bits and laid out as its images hold them. Needs no X11 header, so
// tests convert without a display.
#include "gui/bitmap.h"

#include <array>
#include <cstdint>
#include <vector>

// Where a visual keeps each channel in a pixel value, its depth, and how many bytes a pixel
// takes in an image: 2 at depths 15 and 16, 4 at 24 and 30 (3 on some old servers).
struct TX11PixelFormat {
    std::uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0;
    int Depth = 0;
    int BytesPerPixel = 0;
    bool operator==(const TX11PixelFormat&) const = default;
};

// The bitmap's own layout: a visual of this format takes the bitmap's rows as they are.
constexpr TX11PixelFormat BitmapFormat{0xFF0000, 0xFF00, 0xFF, 24, 4};

// Whether pixels can be written in the format: each channel one run of 1 to 16 bits, and
// pixels of 2, 3 or 4 bytes that hold them.
bool IsConvertible(const TX11PixelFormat& f);

class TX11PixelConverter {
  public:
    // f must be convertible.
    explicit TX11PixelConverter(const TX11PixelFormat& f);

    const TX11PixelFormat& Format() const { return format_; }
    // The pixel value of the colour: each channel rounded to the nearest value its bits hold.
    std::uint32_t Pixel(TColor c) const {
        return red_[GetRValue(c)] | green_[GetGValue(c)] | blue_[GetBValue(c)];
    }
    // The pixels of `bitmap` inside r, which must lie inside it, row by row without padding,
    // the bytes of each pixel least significant first.
    std::vector<std::uint8_t> Convert(const TBitmap& bitmap, const TRect& r) const;

  private:
    TX11PixelFormat format_;
    // The bits of each channel's 256 values, in place in the pixel value.
    std::array<std::uint32_t, 256> red_{}, green_{}, blue_{};
};
