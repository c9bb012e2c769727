// The real window on a server whose Xft.dpi resource asks for a device scale: twice as
// large at 192 dpi, showing what the headless window shows at scale 2 and answering the
// real pointer in logical pixels; unchanged at 96 and 120 dpi and without a usable value.
#include "tests/e2e/realwindow.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <optional>
#include <tuple>

namespace {

THeadlessWindow HeadlessAt(int scale) {
    return THeadlessWindow(TStartup{0, IsFontInstalled, CurrentYear()}, scale);
}

// The device pixels of a picture as a capture of the window holds them, at scale 1.
TBitmap AsCaptured(const TBitmap& picture) {
    return Crop(picture, picture.Bounds());
}

struct TWindowPlace {
    int x, y, width, height;
    bool operator==(const TWindowPlace&) const = default;
};

void PrintTo(const TWindowPlace& p, std::ostream* os) {
    *os << p.width << "x" << p.height << "+" << p.x << "+" << p.y;
}

// Where the window asked to be and where it is (without a window manager, the same).
std::pair<TWindowPlace, TWindowPlace> AskedAndActual(Display* d, Window w) {
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(d, w, &hints, &supplied);
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    return {{hints.x, hints.y, hints.width, hints.height}, {a.x, a.y, a.width, a.height}};
}

// A screen that holds the window at twice its size where it asks to be.
class RealWindowAtDpi : public RealWindow {
  protected:
    RealWindowAtDpi() {
        screenWidth_ = 1280;
        screenHeight_ = 1024;
    }
};

} // namespace

TEST_F(RealWindowAtDpi, At192DpiIsTwiceAsLargeAndShowsTheHeadlessPictureAtScaleTwo) {
    x_->SetResources("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n");
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap expected = AsCaptured(HeadlessAt(2).Picture());
    ASSERT_EQ(expected.Width(), 748);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
    const auto [asked, actual] = AskedAndActual(x_->Get(), w);
    EXPECT_EQ(asked, (TWindowPlace{400, 216, 748, 560}));
    EXPECT_EQ(actual, (TWindowPlace{400, 216, 748, 560}));
}

// Device positions reach the form halved and rounded down, also left of the window while
// the button is held.
TEST_F(RealWindowAtDpi, At192DpiThePointerActsInLogicalPixels) {
    x_->SetResources("Xft.dpi: 192\n");
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    THeadlessWindow headless = HeadlessAt(2);
    const TBitmap start = AsCaptured(headless.Picture());
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, start, kPatience), start));
    // Client device pixel (x, y), the window being at (400, 216) on the screen.
    Display* d = x_->Get();
    const auto moveTo = [d](int x, int y) { XTestFakeMotionEvent(d, -1, 400 + x, 216 + y, 0); };
    moveTo(157, 295); // logical (78, 147): swatch 4 of the first-digit chart
    XTestFakeButtonEvent(d, 1, True, 0);
    moveTo(-3, 333); // logical (-2, 166): left of the window, row 5 of the captured chart
    moveTo(157, 295);
    XTestFakeButtonEvent(d, 1, False, 0);
    moveTo(339, 325); // logical (169, 162): tolerance row 5
    XSync(d, False);
    headless.Move(78, 147);
    headless.Press(78, 147);
    headless.Move(-2, 166);
    headless.Move(78, 147);
    headless.Release(78, 147);
    headless.Move(169, 162);
    ASSERT_EQ(headless.fm.Resistor.Band1Value, 4) << "the click paints the band";
    const TBitmap expected = AsCaptured(headless.Picture());
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

struct TScaleOne {
    const char* name;
    std::optional<std::string> resources;
};

void PrintTo(const TScaleOne& c, std::ostream* os) {
    *os << c.name;
}

class RealWindowAtScaleOne : public RealWindowAtDpi,
                             public ::testing::WithParamInterface<TScaleOne> {};

TEST_P(RealWindowAtScaleOne, IsAsLargeAsEverAndShowsTheStartUpPicture) {
    x_->SetResources(GetParam().resources);
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap expected = StartupPicture(0);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
    const auto [asked, actual] = AskedAndActual(x_->Get(), w);
    EXPECT_EQ(asked, (TWindowPlace{200, 108, 374, 280}));
    EXPECT_EQ(actual, (TWindowPlace{200, 108, 374, 280}));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowAtScaleOne,
                         ::testing::Values(TScaleOne{"At96Dpi", "Xft.dpi:\t96\n"},
                                           TScaleOne{"At120Dpi", "Xft.dpi:\t120\n"},
                                           TScaleOne{"Malformed", "Xft.dpi:\tlarge\n"},
                                           TScaleOne{"WithoutXftDpi", "Xcursor.size:\t48\n"},
                                           TScaleOne{"WithoutResources", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// Xft.dpi changed while the program runs, as a desktop's scaling setting or `xrdb -merge`
// changes it: the window takes the new scale, with the state it had, its size follows, and
// a value that gives the same scale changes nothing.
TEST_F(RealWindowAtDpi, ANewXftDpiWhileRunningRedrawsTheWindowAtTheNewScaleWithItsState) {
    x_->SetResources("Xft.dpi:\t96\n");
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    ASSERT_TRUE(
        SamePicture(x_->WaitForPicture(w, StartupPicture(0), kPatience), StartupPicture(0)));
    Display* d = x_->Get();
    // Yellow as the first digit, then the tolerance label of Gold left on the strip.
    for (auto [x, y, click] : {std::tuple{78, 147, true}, {169, 237, false}}) {
        XTestFakeMotionEvent(d, -1, 200 + x, 108 + y, 0);
        if (click) {
            XTestFakeButtonEvent(d, 1, True, 0);
            XTestFakeButtonEvent(d, 1, False, 0);
        }
    }
    XSync(d, False);
    THeadlessWindow one = HeadlessAt(1);
    one.Click(78, 147);
    one.Move(169, 237);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, one.Picture(), kPatience), one.Picture()));

    x_->SetResources("Xft.dpi:\t192\n");
    THeadlessWindow two = HeadlessAt(2);
    two.Click(78, 147);
    two.Move(169, 237);
    const TBitmap expected = AsCaptured(two.Picture());
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
    EXPECT_EQ(AskedAndActual(d, w).second, (TWindowPlace{200, 108, 748, 560}));

    x_->SetResources("Xft.dpi:\t96\n");
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, one.Picture(), kPatience), one.Picture()));
    EXPECT_EQ(AskedAndActual(d, w).second, (TWindowPlace{200, 108, 374, 280}));
    x_->SetResources("Xft.dpi:\t110\n");
    XSync(d, False);
    EXPECT_TRUE(SamePicture(x_->Capture(w), one.Picture()));
    EXPECT_EQ(AskedAndActual(d, w).second, (TWindowPlace{200, 108, 374, 280}));
}
