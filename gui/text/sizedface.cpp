#include "gui/text/sizedface.h"

#include <algorithm>

int EmPixels(int points, int scale) {
    if (points <= 0)
        return 1;
    long long em = (points * 96LL + 36) / 72 * scale; // MulDiv(points, 96, 72)
    return static_cast<int>(std::clamp(em, 1LL, static_cast<long long>(kMaxEmPixels)));
}

const TGlyph& TSizedFace::Glyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end())
        return found->second;
    return glyphs_.emplace(code, Render(code)).first->second;
}
