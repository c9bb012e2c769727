#include "gui/x11/pixelformat.h"

#include <bit>

namespace {

int Bits(std::uint32_t mask) {
    return std::popcount(mask);
}

int Shift(std::uint32_t mask) {
    return std::countr_zero(mask);
}

bool IsOneRun(std::uint32_t mask) {
    return mask != 0 && Bits(mask) <= 16 && std::has_single_bit((mask >> Shift(mask)) + 1);
}

// Each of the 256 values rounded to the nearest of the mask's levels, in place.
std::array<std::uint32_t, 256> ChannelTable(std::uint32_t mask) {
    const std::uint32_t top = (std::uint32_t{1} << Bits(mask)) - 1;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t v = 0; v < table.size(); ++v)
        table[v] = (v * top + 127) / 255 << Shift(mask);
    return table;
}

} // namespace

bool IsConvertible(const TX11PixelFormat& f) {
    const std::uint32_t masks = f.RedMask | f.GreenMask | f.BlueMask;
    const bool disjoint = Bits(masks) == Bits(f.RedMask) + Bits(f.GreenMask) + Bits(f.BlueMask);
    return IsOneRun(f.RedMask) && IsOneRun(f.GreenMask) && IsOneRun(f.BlueMask) && disjoint &&
           2 <= f.BytesPerPixel && f.BytesPerPixel <= 4 &&
           static_cast<int>(std::bit_width(masks)) <= 8 * f.BytesPerPixel;
}

TX11PixelConverter::TX11PixelConverter(const TX11PixelFormat& f)
    : format_(f), red_(ChannelTable(f.RedMask)), green_(ChannelTable(f.GreenMask)),
      blue_(ChannelTable(f.BlueMask)) {}

std::vector<std::uint8_t> TX11PixelConverter::Convert(const TBitmap& bitmap, const TRect& r) const {
    const int bytes = format_.BytesPerPixel;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(r.Width()) * r.Height() * bytes);
    std::uint8_t* at = out.data();
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* row = bitmap.Row(y);
        for (int x = r.Left; x < r.Right; ++x) {
            const std::uint32_t p = Pixel(row[x]);
            for (int b = 0; b < bytes; ++b)
                *at++ = static_cast<std::uint8_t>(p >> (8 * b));
        }
    }
    return out;
}
