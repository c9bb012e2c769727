// The real window on weston, which draws no frames for its clients: the window draws its
// own title bar, inactive (headless weston never activates a window), above the client
// area that shows the headless window's start-up picture unchanged.
#include "gui/hosts/titlebar.h"
#include "tests/support/wayland/weston.h"
#include "tests/wayland/realwaylandwindow.h"

#include <thread>

namespace {

// The bar above the client, as the window should show them.
TBitmap WindowWithBar(const TBitmap& client) {
    TTitleBar bar("Ohmerly");
    bar.Resize(client.Width(), 1);
    TBitmap window(client.Width(), TTitleBar::kHeight + client.Height());
    for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x)
            window.SetPixel(x, y,
                            y < TTitleBar::kHeight ? bar.Picture().Pixel(x, y)
                                                   : client.Pixel(x, y - TTitleBar::kHeight));
    return window;
}

// Where `part` shows in `screen`, found by its top row; nothing if nowhere.
std::optional<TRect> Find(const TBitmap& screen, const TBitmap& part) {
    for (int y = 0; y + part.Height() <= screen.Height(); ++y)
        for (int x = 0; x + part.Width() <= screen.Width(); ++x) {
            bool row = true;
            for (int i = 0; row && i < part.Width(); ++i)
                row = screen.Pixel(x + i, y) == part.Pixel(i, 0);
            if (row)
                return TRect{x, y, x + part.Width(), y + part.Height()};
        }
    return std::nullopt;
}

TEST(RealWestonWindow, DrawsItsOwnInactiveTitleBarAboveTheUnchangedClient) {
    if (!TWeston::Installed())
        GTEST_SKIP() << "weston not installed";
    TWeston weston(1024, 768);
    ASSERT_FALSE(weston.Socket().empty()) << "weston did not start: " << weston.Stderr();
    TChild program({OHMERLY_PROGRAM}, weston.ClientEnvironment());
    const TBitmap expected = WindowWithBar(HeadlessAt(1).Picture());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    TBitmap screen;
    std::optional<TRect> at;
    while (!at && program.Running() && std::chrono::steady_clock::now() < deadline) {
        screen = weston.Screenshot();
        at = Find(screen, expected);
        if (!at)
            std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(at) << SavePicture(screen, TestName() + ".screen") << "; the program wrote \""
                    << program.Stderr() << "\"";
    EXPECT_TRUE(SamePicture(Crop(screen, *at), expected));
}

} // namespace
