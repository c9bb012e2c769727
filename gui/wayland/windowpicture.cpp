#include "gui/wayland/windowpicture.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// The pixels of `picture` at (left, y) onwards, as far as `right` and the picture reach,
// at `to`; white beyond the picture. `y` is in the picture's own rows.
void CopyRow(std::uint32_t* to, const TBitmap& picture, int y, int left, int right) {
    int x = left;
    if (y >= 0 && y < picture.Height()) {
        const TColor* from = picture.Row(y);
        for (const int end = std::min(right, picture.Width()); x < end; ++x)
            to[x - left] = from[x] | kOpaque;
    }
    std::fill(to + (x - left), to + (right - left), kOpaque | clWhite);
}

} // namespace

void TWaylandWindowPicture::CopyTo(std::uint32_t* pixels, const TRect& r) const {
    const TRect clipped = Intersect(r, {0, 0, Width, Height});
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        std::uint32_t* row =
            pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + clipped.Left;
        if (y < ClientTop())
            CopyRow(row, *Bar, y, clipped.Left, clipped.Right);
        else
            CopyRow(row, Client, y - ClientTop(), clipped.Left, clipped.Right);
    }
}
