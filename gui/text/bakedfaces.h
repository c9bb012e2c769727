#pragma once
// Glyphs rendered beforehand, for a build that carries no font renderer: tables that a
// build step writes from the faces and the renderer of the build machine, so that text is
// drawn with exactly the pixels it has there.
#include <cstddef>

struct TBakedGlyph {
    char32_t Code;
    int Left, Top, Width, Height, Advance;
    std::size_t Offset; // of its first row in TBakedFonts::Coverage
};

// One family at one em size: its metrics and its glyphs, sorted by code point.
struct TBakedFace {
    const char* Family;
    int EmPixels;
    int Ascent;
    int LineHeight;
    std::size_t FirstGlyph;
    std::size_t GlyphCount;
};

struct TBakedFonts {
    const TBakedFace* Faces;
    std::size_t FaceCount;
    const TBakedGlyph* Glyphs;
    const unsigned char* Coverage;
    // The families that were installed on the build machine, by exact name.
    const char* const* Installed;
    std::size_t InstalledCount;
};

// The tables of this build, as the build step wrote them.
extern const TBakedFonts kBakedFonts;
