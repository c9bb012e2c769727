#pragma once
// A face at one em size as text is drawn with it: its line metrics and its glyphs, each
// rendered once and then served from memory, so that drawing a text already drawn before
// costs no work of the renderer.
#include "gui/text/font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The largest em, in pixels, that a font is drawn with; larger sizes are drawn at this.
constexpr int kMaxEmPixels = 512;

// The em height in pixels of a font of `points` points at 96 pixels per inch, rounded as
// Windows rounds it (8 pt is 11 px, 9 pt is 12 px), times the device scale, kept within 1
// to kMaxEmPixels.
int EmPixels(int points, int scale = 1);

// One anti-aliased glyph, in whole pixels: its coverage row by row from the top (0 none,
// 255 full), placed relative to the pen on the baseline, and how far it moves the pen.
struct TGlyph {
    int Left = 0; // from the pen to the first column
    int Top = 0;  // from the baseline up to the first row
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    std::vector<std::uint8_t> Coverage;
    bool operator==(const TGlyph&) const = default;
};

// One face at one em size; where its glyphs come from is the subclass's.
class TSizedFace {
  public:
    TSizedFace(const TSizedFace&) = delete;
    TSizedFace& operator=(const TSizedFace&) = delete;
    virtual ~TSizedFace() = default;

    // From the top of the line to the baseline.
    int Ascent() const { return ascent_; }
    // Ascent plus descent: the height of a text cell.
    int LineHeight() const { return lineHeight_; }
    // The glyph of a code point, rendered on first use; a code point the face lacks gets
    // the face's missing-glyph sign. The reference stays valid as long as the face.
    const TGlyph& Glyph(char32_t code);

  protected:
    TSizedFace() = default;
    void SetMetrics(int ascent, int lineHeight) {
        ascent_ = ascent;
        lineHeight_ = lineHeight;
    }

  private:
    virtual TGlyph Render(char32_t code) = 0;

    int ascent_ = 0;
    int lineHeight_ = 0;
    std::unordered_map<char32_t, TGlyph> glyphs_;
};

// The face that draws `font` at its size on a bitmap of device scale `scale`: the installed
// face closest to its name, opened on first use of the name. When no usable font is installed at
// all, writes one line to standard error and ends the process with status 1. One thread only.
TSizedFace& SizedFaceFor(const TFont& font, int scale);
