#include "gui/canvas.h"

#include "gui/floodfill.h"
#include "gui/text/drawglyph.h"
#include "gui/text/sizedface.h"
#include "model/cp1252.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Paints `r`, which must lie inside the bitmap, in one colour.
void Fill(TBitmap& bitmap, const TRect& r, TColor color) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        TColor* row = bitmap.Row(y);
        std::fill(row + r.Left, row + r.Right, color);
    }
}

} // namespace

TRect TCanvas::DevicePixels(long long x1, long long y1, long long x2, long long y2) const {
    const long long s = bitmap_->Scale();
    return ClipWide(x1 * s, y1 * s, x2 * s, y2 * s, bitmap_->Bounds());
}

long long TCanvas::Logical(long long device) const {
    const long long s = bitmap_->Scale();
    return (device + s / 2) / s;
}

void TCanvas::FillDevice(const TRect& r) {
    Fill(*bitmap_, r, Brush.Color);
    Damage(r);
}

void TCanvas::FillRect(const TRect& r) {
    FillDevice(DevicePixels(r.Left, r.Top, r.Right, r.Bottom));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    // The whole rectangle in the pen colour, then everything but its edge in the brush
    // colour.
    TRect outer = DevicePixels(x1, y1, x2, y2);
    Fill(*bitmap_, outer, Pen.Color);
    Fill(*bitmap_, DevicePixels(x1 + 1LL, y1 + 1LL, x2 - 1LL, y2 - 1LL), Brush.Color);
    Damage(outer);
}

TRect TCanvas::TakeDamage() {
    return std::exchange(damage_, TRect{});
}

void TCanvas::Damage(const TRect& r) {
    damage_ = Union(damage_, Intersect(r, bitmap_->Bounds()));
}

// On a bitmap of scale s the start is the top-left device pixel of the logical one: the
// pictures filled are drawn in whole logical pixels, so every device pixel of it lies in
// the same region.
void TCanvas::FloodFill(int x, int y, TColor border, TFillStyle) {
    const TRect start = DevicePixels(x, y, x + 1LL, y + 1LL);
    if (start.IsEmpty() || bitmap_->Pixel(start.Left, start.Top) == border)
        return;
    Damage(FloodFillRegion(*bitmap_, start.Left, start.Top, border, Brush.Color));
}

TSizedFace& TCanvas::Face() const {
    return SizedFaceFor(Font, bitmap_->Scale());
}

int TCanvas::TextWidth(const std::string& text) {
    TSizedFace& face = Face();
    long long width = 0;
    for (unsigned char c : text)
        width += face.Glyph(Cp1252ToUnicode(c)).Advance;
    return static_cast<int>(std::min<long long>(Logical(width), INT_MAX));
}

int TCanvas::TextHeight(const std::string&) {
    return static_cast<int>(Logical(Face().LineHeight()));
}

std::vector<TRect> TCanvas::GlyphCells(int x, int y, const std::string& text) {
    TSizedFace& face = Face();
    const int bottom = y + TextHeight(text);
    std::vector<TRect> cells;
    cells.reserve(text.size());
    long long pen = 0;
    for (unsigned char c : text) {
        const long long next = pen + face.Glyph(Cp1252ToUnicode(c)).Advance;
        cells.push_back(
            {x + static_cast<int>(Logical(pen)), y, x + static_cast<int>(Logical(next)), bottom});
        pen = next;
    }
    return cells;
}

// The cell is whole logical pixels; the glyphs inside it are placed in device pixels.
void TCanvas::TextOut(int x, int y, const std::string& text) {
    TSizedFace& face = Face();
    const TRect cell = DevicePixels(x, y, x + static_cast<long long>(TextWidth(text)),
                                    y + static_cast<long long>(TextHeight(text)));
    if (cell.IsEmpty())
        return;
    FillDevice(cell);
    const long long s = bitmap_->Scale();
    long long pen = x * s;
    long long baseline = y * s + face.Ascent();
    for (unsigned char c : text) {
        const TGlyph& glyph = face.Glyph(Cp1252ToUnicode(c));
        DrawGlyph(*bitmap_, glyph, pen + glyph.Left, baseline - glyph.Top, cell, Font.Color);
        pen += glyph.Advance;
    }
}
