// The window's picture as the Wayland host sends it, without a compositor: our title bar
// across the top, the form's client area below it pixel for pixel, white beyond both, and
// every pixel opaque in XRGB8888.
#include "gui/hosts/titlebar.h"
#include "gui/wayland/windowpicture.h"
#include "tests/support/headlesswindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

struct TDrawn {
    std::vector<std::uint32_t> pixels;
    int width, height;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

TDrawn Draw(const TWaylandWindowPicture& picture, const TRect& r) {
    TDrawn d{std::vector<std::uint32_t>(static_cast<std::size_t>(picture.Width) * picture.Height,
                                        0x12345678),
             picture.Width, picture.Height};
    picture.CopyTo(d.pixels.data(), r);
    return d;
}

TEST(WindowPicture, TheClientSitsBelowTheBarPixelForPixelWithWhiteBeyond) {
    for (int scale : {1, 2}) {
        THeadlessWindow window(TStartup{0, [](const std::string&) { return true; }, 2026}, scale);
        const TBitmap& client = window.Picture();
        TTitleBar bar("Ohmerly");
        bar.Resize(400, scale);
        const int width = 400 * scale, height = client.Height() + bar.Picture().Height() + 6;
        const TWaylandWindowPicture picture{&bar.Picture(), client, width, height};
        ASSERT_EQ(picture.ClientTop(), TTitleBar::kHeight * scale);
        const TDrawn d = Draw(picture, {0, 0, width, height});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int cy = y - picture.ClientTop();
                const TColor expected = y < picture.ClientTop() ? bar.Picture().Pixel(x, y)
                                        : x < client.Width() && cy < client.Height()
                                            ? client.Pixel(x, cy)
                                            : clWhite;
                ASSERT_EQ(d.At(x, y), kOpaque | expected) << x << "," << y << " at " << scale;
            }
    }
}

TEST(WindowPicture, WritesOnlyTheRectangleAskedForAndOnlyInsideTheWindow) {
    const TBitmap client(20, 10, RGB(1, 2, 3));
    const TWaylandWindowPicture picture{nullptr, client, 30, 12};
    EXPECT_EQ(picture.ClientTop(), 0);
    const TDrawn d = Draw(picture, {15, 8, 40, 20});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 15 && y >= 8;
            const std::uint32_t expected =
                !inside ? 0x12345678 : kOpaque | (x < 20 && y < 10 ? RGB(1, 2, 3) : clWhite);
            ASSERT_EQ(d.At(x, y), expected) << x << "," << y;
        }
}

} // namespace
