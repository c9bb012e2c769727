#include "icon.h"

#include "icondesign.h"

namespace {

// Samples per pixel along each axis where the icon is anti-aliased.
constexpr int Supersampling = 4;
// The window's icon, drawn in the 16 standard colours alone.
constexpr int PaletteIconSize = 32;

// The mean of samples x samples design points spread evenly over pixel (px, py).
TColor PixelColor(int px, int py, double unitsPerPixel, int samples) {
    unsigned r = 0, g = 0, b = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            const double x = (px + (sx + 0.5) / samples) * unitsPerPixel;
            const double y = (py + (sy + 0.5) / samples) * unitsPerPixel;
            const TColor c = IconDesignColor(x, y);
            r += GetRValue(c);
            g += GetGValue(c);
            b += GetBValue(c);
        }
    const unsigned n = static_cast<unsigned>(samples * samples);
    auto mean = [n](unsigned sum) { return static_cast<std::uint8_t>((sum + n / 2) / n); };
    return RGB(mean(r), mean(g), mean(b));
}

} // namespace

TBitmap DrawIcon(int size) {
    if (size < 1)
        return {};
    TBitmap icon(size, size);
    // One sample per pixel keeps the palette picture to the design's own 16 colours.
    const int samples = size == PaletteIconSize ? 1 : Supersampling;
    const double unitsPerPixel = IconDesignSize / size;
    for (int y = 0; y < icon.Height(); ++y) {
        TColor* row = icon.Row(y);
        for (int x = 0; x < icon.Width(); ++x)
            row[x] = PixelColor(x, y, unitsPerPixel, samples);
    }
    return icon;
}
