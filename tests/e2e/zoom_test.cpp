// The window's size and zoom on X11: no smaller than the form; larger, the form stays at its
// place with white around; Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step the zoom between 1 and
// 4 and Ctrl+0 returns to 1, the window taking the zoomed form's size, which shows what the
// window shows at that scale, and the pointer reaching the form in its own pixels.
#include "tests/e2e/realwindow.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The window at start at `scale` (at zoom 1, the form at the screen's scale), as captured.
TBitmap Headless(int scale, bool clicked = false) {
    THeadlessWindow window(TStartup{0, IsFontInstalled, CurrentYear()}, scale);
    if (clicked)
        window.Click(71 + 7, 80 + 4 * 15 + 7); // yellow, the first digit
    return Crop(window.Picture(), window.Picture().Bounds());
}

class ZoomedWindow : public RealWindow {
  protected:
    ZoomedWindow() {
        screenWidth_ = 1800; // room for the window at zoom 4 where it asks to be
        screenHeight_ = 1300;
    }

    // Ctrl with the key of `sym`, and Shift where the symbol needs it.
    void CtrlKey(KeySym sym) {
        Display* d = x_->Get();
        const KeyCode code = XKeysymToKeycode(d, sym);
        const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != sym;
        const KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L);
        const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
        XTestFakeKeyEvent(d, ctrl, True, 0);
        if (shifted)
            XTestFakeKeyEvent(d, shift, True, 0);
        XTestFakeKeyEvent(d, code, True, 0);
        XTestFakeKeyEvent(d, code, False, 0);
        if (shifted)
            XTestFakeKeyEvent(d, shift, False, 0);
        XTestFakeKeyEvent(d, ctrl, False, 0);
        XSync(d, False);
    }

    // A left click at client pixel (x, y) of the form at `zoom`.
    void Click(Window w, int x, int y, int zoom) {
        XWindowAttributes a;
        ASSERT_TRUE(XGetWindowAttributes(x_->Get(), w, &a));
        XTestFakeMotionEvent(x_->Get(), -1, a.x + x * zoom, a.y + y * zoom, 0);
        XTestFakeButtonEvent(x_->Get(), 1, True, 0);
        XTestFakeButtonEvent(x_->Get(), 1, False, 0);
        XSync(x_->Get(), False);
    }

    XSizeHints Hints(Window w) {
        XSizeHints hints{};
        long supplied = 0;
        XGetWMNormalHints(x_->Get(), w, &hints, &supplied);
        return hints;
    }
};

TEST_F(ZoomedWindow, TheZoomKeysStepBetweenOneAndFourAndCtrlZeroReturnsToOne) {
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    const struct {
        KeySym sym;
        int zoom; // after it
    } steps[] = {
        {XK_plus, 2}, {XK_equal, 3}, {XK_minus, 2}, {XK_KP_Add, 3},
        {XK_plus, 4}, {XK_plus, 4},  {XK_0, 1},     {XK_minus, 1},
    };
    for (const auto& step : steps) {
        CtrlKey(step.sym);
        const TBitmap expected = Headless(step.zoom);
        EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected))
            << XKeysymToString(step.sym) << " to zoom " << step.zoom;
        const XSizeHints hints = Hints(w);
        EXPECT_EQ(hints.min_width, 374 * step.zoom);
        EXPECT_EQ(hints.min_height, 280 * step.zoom);
    }
}

// The state is kept through a zoom, and a click at zoom lands on the same swatch.
TEST_F(ZoomedWindow, AClickAtZoomPaintsTheBandAndTheZoomKeepsIt) {
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    CtrlKey(XK_plus);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, Headless(2), kPatience), Headless(2)));
    Click(w, 71 + 7, 80 + 4 * 15 + 7, 2);
    const TBitmap clicked = Headless(2, true);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, clicked, kPatience), clicked));
    CtrlKey(XK_0);
    const TBitmap back = Headless(1, true);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, back, kPatience), back));
}

TEST_F(ZoomedWindow, ALargerWindowShowsTheFormAtItsPlaceWithWhiteAround) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap form = Headless(1);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, form, kPatience), form));
    XResizeWindow(x_->Get(), w, 600, 400);
    XSync(x_->Get(), False);
    TBitmap expected(600, 400, clWhite);
    for (int y = 0; y < form.Height(); ++y)
        for (int x = 0; x < form.Width(); ++x)
            expected.SetPixel(x, y, form.Pixel(x, y));
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

} // namespace
