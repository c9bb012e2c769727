// Faces served from the glyphs rendered beforehand (gui/text/bakedfaces.h): every text the
// program draws comes from them, in the family and at the em size it was rendered for.
#include "gui/text/bakedfaces.h"

#include "gui/text/fonts.h"
#include "gui/text/sizedface.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

class TBakedSizedFace final : public TSizedFace {
  public:
    explicit TBakedSizedFace(const TBakedFace* face) : face_(face) {
        if (face_)
            SetMetrics(face_->Ascent, face_->LineHeight);
    }

  private:
    // A code point that was not rendered beforehand draws nothing and takes no room.
    TGlyph Render(char32_t code) override {
        TGlyph glyph;
        if (!face_)
            return glyph;
        const TBakedGlyph* first = kBakedFonts.Glyphs + face_->FirstGlyph;
        const TBakedGlyph* last = first + face_->GlyphCount;
        const TBakedGlyph* found = std::lower_bound(
            first, last, code, [](const TBakedGlyph& g, char32_t c) { return g.Code < c; });
        if (found == last || found->Code != code)
            return glyph;
        glyph.Left = found->Left;
        glyph.Top = found->Top;
        glyph.Width = found->Width;
        glyph.Height = found->Height;
        glyph.Advance = found->Advance;
        const unsigned char* coverage = kBakedFonts.Coverage + found->Offset;
        glyph.Coverage.assign(coverage, coverage + static_cast<std::size_t>(glyph.Width) *
                                                       static_cast<std::size_t>(glyph.Height));
        return glyph;
    }

    const TBakedFace* face_;
};

// The family's face at the em size; the first face rendered at that size when the family
// was not rendered (a name the program never draws with), else none.
const TBakedFace* Find(const std::string& family, int em) {
    const TBakedFace* faces = kBakedFonts.Faces;
    const TBakedFace* end = faces + kBakedFonts.FaceCount;
    const TBakedFace* sameSize = nullptr;
    for (const TBakedFace* f = faces; f != end; ++f)
        if (f->EmPixels == em) {
            if (f->Family == family)
                return f;
            if (!sameSize)
                sameSize = f;
        }
    return sameSize;
}

} // namespace

TSizedFace& SizedFaceFor(const TFont& font, int scale) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<TBakedSizedFace>> faces;
    std::pair key{font.Name, EmPixels(font.Size, scale)};
    auto found = faces.find(key);
    if (found == faces.end())
        found = faces.emplace(key, std::make_unique<TBakedSizedFace>(Find(key.first, key.second)))
                    .first;
    return *found->second;
}

bool IsFontInstalled(const std::string& family) {
    const char* const* end = kBakedFonts.Installed + kBakedFonts.InstalledCount;
    return std::find(kBakedFonts.Installed, end, family) != end;
}
