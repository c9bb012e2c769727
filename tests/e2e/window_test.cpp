// The real window: what it shows, what it tells the window manager, how it repaints.
#include "art/iconart.h"
#include "tests/e2e/realwindow.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// The start-up picture at the top left of an otherwise white area of width x height.
TBitmap OnWhite(const TBitmap& picture, int width, int height) {
    TBitmap b(width, height);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            b.SetPixel(x, y, picture.Pixel(x, y));
    return b;
}

} // namespace

TEST_F(RealWindow, ShowsTheStartUpPicture) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap expected = StartupPicture(0);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

class RealWindowWithParameters : public RealWindow,
                                 public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(RealWindowWithParameters, ShowsTheBannerAreaWhite) {
    const TBitmap expected = StartupPicture(static_cast<int>(GetParam().size()));
    const Window w = StartAndFind(GetParam());
    ASSERT_NE(w, 0u);
    const TBitmap shown = x_->WaitForPicture(w, expected, kPatience);
    ASSERT_TRUE(SamePicture(shown, expected));
    EXPECT_EQ(Crop(shown, {216, 208, 361, 269}), TBitmap(145, 61));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowWithParameters,
                         ::testing::Values(std::vector<std::string>{"x"},
                                           std::vector<std::string>{""},
                                           std::vector<std::string>{"--help", "-"}));

TEST_F(RealWindow, TellsTheWindowManagerItsNamesIconProcessAndCloseProtocol) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x_->TextProperty(w, "WM_NAME", "STRING"), "Ohmerly");
    EXPECT_EQ(x_->TextProperty(w, "_NET_WM_NAME", "UTF8_STRING"), "Ohmerly");
    EXPECT_EQ(x_->TextProperty(w, "WM_CLASS", "STRING"), std::string("ohmerly\0Ohmerly\0", 16));
    EXPECT_EQ(x_->Cardinals(w, "_NET_WM_PID", "CARDINAL"),
              std::vector<unsigned long>{static_cast<unsigned long>(program_->Pid())});
    const auto protocols = x_->Cardinals(w, "WM_PROTOCOLS", "ATOM");
    const Atom close = XInternAtom(x_->Get(), "WM_DELETE_WINDOW", False);
    EXPECT_NE(std::find(protocols.begin(), protocols.end(), close), protocols.end());

    // The icon at 16, 32 and 48 pixels, each as its width, height and ARGB pixels.
    std::vector<unsigned long> argb;
    for (int size : WindowIconSizes) {
        const TIcon icon = DrawIcon(size);
        argb.insert(argb.end(),
                    {static_cast<unsigned long>(size), static_cast<unsigned long>(size)});
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                argb.push_back(static_cast<unsigned long>(icon.Alpha[y * size + x]) << 24 |
                               icon.Picture.Pixel(x, y));
    }
    const auto shown = x_->Cardinals(w, "_NET_WM_ICON", "CARDINAL");
    EXPECT_EQ(shown, argb);
    ASSERT_EQ(shown.size(), 3u * 2 + 16 * 16 + 32 * 32 + 48 * 48);
    // The 32-pixel one, with its one-bit mask: the corners away from the leads are
    // transparent, the body opaque.
    const std::size_t at32 = 2 + 16 * 16;
    EXPECT_EQ(shown[at32], 32u);
    const auto at = [&](std::size_t x, std::size_t y) { return shown[at32 + 2 + y * 32 + x]; };
    EXPECT_EQ(at(0, 0) >> 24, 0u);
    EXPECT_EQ(at(31, 31) >> 24, 0u);
    EXPECT_EQ(at(16, 15), 0xFFFFFF00u); // opaque yellow
}

TEST_F(RealWindow, AsksForItsPlaceAndSizeAndStaysResizable) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(x_->Get(), w, &hints, &supplied));
    EXPECT_EQ(hints.flags & (USPosition | PPosition), USPosition | PPosition);
    // No smaller than the form, and no largest size.
    EXPECT_EQ(hints.flags & (PMinSize | PMaxSize), PMinSize);
    EXPECT_EQ(hints.min_width, 374);
    EXPECT_EQ(hints.min_height, 280);
    EXPECT_EQ(hints.x, 200);
    EXPECT_EQ(hints.y, 108);
    // Without a window manager the window is where and as large as it asked.
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(x_->Get(), w, &a));
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 108);
    EXPECT_EQ(a.width, 374);
    EXPECT_EQ(a.height, 280);
}

TEST_F(RealWindow, RepaintsWhatAnotherWindowUncovers) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap expected = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
    Display* d = x_->Get();
    const Window cover = XCreateSimpleWindow(d, DefaultRootWindow(d), 250, 150, 200, 150, 0, 0, 0);
    XMapRaised(d, cover);
    XSync(d, False);
    XDestroyWindow(d, cover);
    XSync(d, False);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

TEST_F(RealWindow, GrowsWithoutMovingOrScalingItsControlsAndFillsTheRestWhite) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap picture = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
    // Shrinking first loses the right and bottom parts, which growing must repaint.
    XResizeWindow(x_->Get(), w, 150, 100);
    XResizeWindow(x_->Get(), w, 500, 400);
    XSync(x_->Get(), False);
    const TBitmap expected = OnWhite(picture, 500, 400);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}
