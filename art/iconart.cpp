#include "art/iconart.h"

#include "art/icondesign.h"

#include <cstddef>
#include <cstdint>

namespace {

// Samples per pixel along each axis where the icon is anti-aliased.
constexpr int Supersampling = 4;

struct TIconPixel {
    TColor Color;
    std::uint8_t Alpha;
};

// Samples x samples design points spread evenly over pixel (px, py): the share of them
// that the design covers, and the mean colour of those (white where there are none).
// Where the design is proved the same all over the pixel, that is what every sample
// would give, so none is taken: most pixels of the larger icons.
TIconPixel SamplePixel(int px, int py, double unitsPerPixel, int samples) {
    const TIconAreaColor area =
        IconDesignOver(px * unitsPerPixel, py * unitsPerPixel, unitsPerPixel);
    if (area.Kind == TIconArea::Background)
        return {clWhite, 0};
    if (area.Kind == TIconArea::Solid)
        return {area.Color, 255};
    unsigned r = 0, g = 0, b = 0, covered = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            const double x = (px + (sx + 0.5) / samples) * unitsPerPixel;
            const double y = (py + (sy + 0.5) / samples) * unitsPerPixel;
            const std::optional<TColor> c = IconDesignColor(x, y);
            if (!c)
                continue;
            r += GetRValue(*c);
            g += GetGValue(*c);
            b += GetBValue(*c);
            ++covered;
        }
    if (covered == 0)
        return {clWhite, 0};
    auto mean = [](unsigned sum, unsigned n) {
        return static_cast<std::uint8_t>((sum + n / 2) / n);
    };
    const unsigned all = static_cast<unsigned>(samples * samples);
    return {RGB(mean(r, covered), mean(g, covered), mean(b, covered)), mean(covered * 255, all)};
}

} // namespace

TIcon DrawIcon(int size) {
    if (size < 1)
        return {};
    TIcon icon{TBitmap(size, size), std::vector<std::uint8_t>(static_cast<std::size_t>(size) *
                                                              static_cast<std::size_t>(size))};
    // One sample per pixel keeps the palette picture to the design's own 16 colours and its
    // mask to one bit.
    const int samples = size == WindowIconSize ? 1 : Supersampling;
    const double unitsPerPixel = IconDesignSize / size;
    std::uint8_t* alpha = icon.Alpha.data();
    for (int y = 0; y < size; ++y) {
        TColor* row = icon.Picture.Row(y);
        for (int x = 0; x < size; ++x) {
            const TIconPixel p = SamplePixel(x, y, unitsPerPixel, samples);
            row[x] = p.Color;
            *alpha++ = p.Alpha;
        }
    }
    return icon;
}

std::vector<TIcon> DrawWindowIcons() {
    std::vector<TIcon> icons;
    for (int size : WindowIconSizes)
        icons.push_back(DrawIcon(size));
    return icons;
}
