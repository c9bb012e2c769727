#pragma once
// Faces and rendered glyphs, opened and rendered once and then served from memory, so that
// drawing a text already drawn before costs no work of the font renderer.
#include "gui/text/font.h"

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;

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
};

// One face at one em size: its line metrics and the glyphs it has rendered so far.
class TSizedFace {
  public:
    TSizedFace(FT_FaceRec_* face, int emPixels);
    TSizedFace(const TSizedFace&) = delete;
    TSizedFace& operator=(const TSizedFace&) = delete;
    ~TSizedFace();

    // From the top of the line to the baseline.
    int Ascent() const { return ascent_; }
    // Ascent plus descent: the height of a text cell.
    int LineHeight() const { return lineHeight_; }
    // The glyph of a code point, rendered on first use; a code point the face lacks gets
    // the face's missing-glyph sign. The reference stays valid as long as the face.
    const TGlyph& Glyph(char32_t code);

  private:
    TGlyph Render(char32_t code);

    FT_FaceRec_* face_;
    FT_SizeRec_* size_ = nullptr;
    int ascent_ = 0;
    int lineHeight_ = 0;
    std::unordered_map<char32_t, TGlyph> glyphs_;
};

// The face that draws `font` at its size on a bitmap of device scale `scale`: the installed
// face closest to its name, opened on first use of the name. When no usable font is installed at
// all, writes one line to standard error and ends the process with status 1. One thread only.
TSizedFace& SizedFaceFor(const TFont& font, int scale);

// Forgets each face opened from the expectation (gui/text/expectedanswers.h) that `config`
// does not give its family, so that the family's next text is drawn with the face that
// `config` gives; true if there was any. Faces opened from then on are not checked again.
bool ForgetFacesUnlike(FcConfig* config);
