// Anti-aliased glyphs blended onto a bitmap in the font colour.
#include "gui/text/drawglyph.h"

namespace {

// `ink` laid over `under` with coverage 0 (none) to 255 (full).
TColor Blend(TColor under, TColor ink, unsigned coverage) {
    auto mix = [&](unsigned u, unsigned i) {
        return static_cast<std::uint8_t>((u * (255 - coverage) + i * coverage + 127) / 255);
    };
    return RGB(mix(GetRValue(under), GetRValue(ink)), mix(GetGValue(under), GetGValue(ink)),
               mix(GetBValue(under), GetBValue(ink)));
}

} // namespace

void DrawGlyph(TBitmap& bitmap, const TGlyph& glyph, long long x, long long y, const TRect& cell,
               TColor ink) {
    TRect visible = ClipWide(x, y, x + glyph.Width, y + glyph.Height, cell);
    for (int py = visible.Top; py < visible.Bottom; ++py) {
        const std::uint8_t* coverage = &glyph.Coverage[(py - y) * glyph.Width];
        TColor* row = bitmap.Row(py);
        for (int px = visible.Left; px < visible.Right; ++px)
            if (unsigned a = coverage[px - x]; a != 0)
                row[px] = Blend(row[px], ink, a);
    }
}
