#pragma once
#include "gui/bitmap.h"
#include "gui/text/font.h"
#include "module/export.h"

#include <string>
#include <vector>

class TSizedFace;

struct TBrush {
    TColor Color = clWhite;
};
struct TPen {
    TColor Color = clBlack;
};

enum TFillStyle { fsBorder };

// The drawing surface of one bitmap, with GDI's conventions: a rectangle from (x1, y1) to
// (x2, y2) covers x1..x2-1 and y1..y2-1, and every operation clips to the bitmap, so any
// coordinates are safe. Texts are Windows-1252 bytes.
// Coordinates and sizes are in the bitmap's logical pixels. On a bitmap of scale s every
// shape covers s x s device pixels for each logical pixel it covers at scale 1, and text
// is rasterised at s times the font's pixel size, s times as far from the origin.
class OHMERLY_FOR_MODULES TCanvas {
  public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(&bitmap) {}

    TFont Font;
    TBrush Brush;
    TPen Pen;

    // Fills the rectangle with the brush.
    void FillRect(const TRect& r);
    // Outlines the rectangle one pixel wide with the pen and fills its inside with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Draws text in Font.Color with its cell's top-left corner at (x, y); the cell, as wide
    // as TextWidth(text) and as high as TextHeight(text), is first filled with the brush.
    void TextOut(int x, int y, const std::string& text);
    // The text's size rasterised for the bitmap, in logical pixels, rounded to the nearest.
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Where TextOut(x, y, text) puts each of the text's characters: from its pen position
    // to the next, as high as the cell, in logical pixels rounded to the nearest.
    std::vector<TRect> GlyphCells(int x, int y, const std::string& text);
    // Fills, with the brush, the 4-connected region around (x, y) bounded by pixels of
    // exactly `border`. Terminates whatever the region already holds; a start on a border
    // pixel or outside the bitmap changes nothing.
    void FloodFill(int x, int y, TColor border, TFillStyle style);

    // The union of every rectangle drawn on since the last call, in the bitmap's own
    // (device) pixels; empty if none.
    TRect TakeDamage();

  private:
    void Damage(const TRect& r);
    // Fills r, in device pixels inside the bitmap, with the brush.
    void FillDevice(const TRect& r);
    // The face that draws Font on this bitmap.
    TSizedFace& Face() const;
    // The logical rectangle from (x1, y1) to (x2, y2) in the bitmap's pixels, clipped to it.
    TRect DevicePixels(long long x1, long long y1, long long x2, long long y2) const;
    // A device size in logical pixels, rounded to the nearest.
    long long Logical(long long device) const;

    TBitmap* bitmap_;
    TRect damage_;
};
