#include "gui/text/fontcache.h"

#include "gui/programname.h"
#include "gui/text/expectedanswers.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

[[noreturn]] void NoUsableFont() {
    std::fprintf(stderr, "%s: no usable font found\n", ProgramName);
    std::exit(1);
}

// 26.6 fixed point to whole pixels.
int Pixels(FT_Pos pos) {
    return static_cast<int>((pos + 32) >> 6);
}

// A face we can draw with: scalable, and with a Unicode character map.
bool Usable(FT_Face face) {
    return FT_IS_SCALABLE(face) && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
}

// A face of a font file at one em size, its glyphs rendered by FreeType.
class TFreeTypeFace final : public TSizedFace {
  public:
    TFreeTypeFace(FT_Face face, int emPixels) : face_(face) {
        if (FT_New_Size(face_, &size_) != 0 || FT_Activate_Size(size_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, emPixels) != 0)
            NoUsableFont();
        const int ascent = Pixels(size_->metrics.ascender);
        SetMetrics(ascent, ascent - Pixels(size_->metrics.descender));
    }
    TFreeTypeFace(const TFreeTypeFace&) = delete;
    TFreeTypeFace& operator=(const TFreeTypeFace&) = delete;
    ~TFreeTypeFace() override { FT_Done_Size(size_); }

  private:
    TGlyph Render(char32_t code) override;

    FT_Face face_;
    FT_Size size_ = nullptr;
};

class TFontCache {
  public:
    TFontCache() {
        if (FT_Init_FreeType(&library_) != 0)
            NoUsableFont();
    }
    TFontCache(const TFontCache&) = delete;
    TFontCache& operator=(const TFontCache&) = delete;
    ~TFontCache() {
        sized_.clear(); // sizes belong to their faces: release them first
        for (auto& [file, face] : files_)
            FT_Done_Face(face);
        FT_Done_FreeType(library_);
    }

    TSizedFace& Get(const TFont& font, int scale) {
        auto named = byName_.find(font.Name);
        if (named == byName_.end())
            named = byName_.emplace(font.Name, Open(font.Name)).first;
        std::pair key{named->second, EmPixels(font.Size, scale)};
        auto sized = sized_.find(key);
        if (sized == sized_.end())
            sized =
                sized_.emplace(key, std::make_unique<TFreeTypeFace>(key.first, key.second)).first;
        return *sized->second;
    }

    bool ForgetFacesUnlike(FcConfig* config) {
        bool any = false;
        for (const auto& [family, file] : expected_)
            if (BestFontFileFor(config, family) != file) {
                byName_.erase(family);
                any = true;
            }
        expected_.clear();
        return any;
    }

  private:
    // The expected face, while there is one that opens; otherwise the first usable face in
    // fontconfig's ranking for the family. The best match almost always is one, and ranking
    // every installed font costs a millisecond at start-up, so the ranking is only asked
    // for when it is not.
    FT_Face Open(const std::string& family) {
        if (auto expected = ExpectedFace(family))
            if (FT_Face face = OpenFile(*expected)) {
                expected_.emplace(family, *expected);
                return face;
            }
        FcConfig* config = FontConfig();
        if (auto best = BestFontFileFor(config, family))
            if (FT_Face face = OpenFile(*best))
                return face;
        for (const TFontFile& file : FontFilesFor(config, family))
            if (FT_Face face = OpenFile(file))
                return face;
        NoUsableFont();
    }

    // A usable face of the file, or null; a file already open for another family is shared.
    FT_Face OpenFile(const TFontFile& file) {
        std::pair key{file.Path, file.Index};
        if (auto open = files_.find(key); open != files_.end())
            return open->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.Path.c_str(), file.Index, &face) != 0)
            return nullptr;
        if (!Usable(face)) {
            FT_Done_Face(face);
            return nullptr;
        }
        files_.emplace(key, face);
        return face;
    }

    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> files_;
    std::map<std::string, FT_Face> byName_;
    std::map<std::string, TFontFile> expected_; // the families opened from the expectation
    std::map<std::pair<FT_Face, int>, std::unique_ptr<TFreeTypeFace>> sized_;
};

TFontCache& Cache() {
    static TFontCache cache;
    return cache;
}

} // namespace

TGlyph TFreeTypeFace::Render(char32_t code) {
    TGlyph glyph;
    FT_Activate_Size(size_);
    // Outlines only: embedded bitmaps would bring one-bit glyphs without anti-aliasing.
    if (FT_Load_Char(face_, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
        return glyph;
    FT_GlyphSlot slot = face_->glyph;
    glyph.Advance = Pixels(slot->advance.x);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Height = static_cast<int>(bitmap.rows);
    glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) * glyph.Height);
    // A negative pitch stores the bottom row first.
    const std::ptrdiff_t pitch = bitmap.pitch;
    const unsigned char* top =
        pitch >= 0 ? bitmap.buffer : bitmap.buffer - pitch * (glyph.Height - 1);
    for (int y = 0; y < glyph.Height; ++y)
        std::copy_n(top + y * pitch, glyph.Width,
                    &glyph.Coverage[static_cast<std::size_t>(y) * glyph.Width]);
    return glyph;
}

TSizedFace& SizedFaceFor(const TFont& font, int scale) {
    return Cache().Get(font, scale);
}

bool ForgetFacesUnlike(FcConfig* config) {
    return Cache().ForgetFacesUnlike(config);
}
