// The title bar a window draws where the window system draws none: where its buttons are,
// what presses and releases on it ask for, and how it looks active, inactive, under the
// pointer, held and maximised, at scale 1 and 2.
#include "gui/hosts/titlebar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int kWidth = 374;
constexpr int kMs = 1000; // a time stamp far from the last press

TTitleBar Bar(int scale = 1) {
    TTitleBar bar("Ohmerly");
    bar.Resize(kWidth, scale);
    return bar;
}

// The colour that fills most of a rectangle's first row, at scale 1: its background.
TColor Back(const TTitleBar& bar, int x) {
    return bar.Picture().Pixel(x * bar.Picture().Scale(), 0);
}

TEST(TitleBar, ButtonsSitAtTheRightInTheOrderMinimiseMaximiseClose) {
    const TTitleBar bar = Bar();
    const struct {
        int x, y;
        TBarButton button;
    } cases[] = {
        {kWidth - 1, 0, TBarButton::Close},
        {kWidth - 32, 23, TBarButton::Close},
        {kWidth - 33, 10, TBarButton::Maximise},
        {kWidth - 64, 10, TBarButton::Maximise},
        {kWidth - 65, 10, TBarButton::Minimise},
        {kWidth - 96, 10, TBarButton::Minimise},
        {kWidth - 97, 10, TBarButton::None},
        {10, 10, TBarButton::None},
        {kWidth - 1, TTitleBar::kHeight, TBarButton::None},
        {kWidth, 10, TBarButton::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bar.ButtonAt(c.x, c.y), c.button) << c.x << "," << c.y;
}

// Each case: presses and releases, with their time stamps, and what the last one asks.
struct TClick {
    enum { Down, Up } what;
    TMouseButton button;
    int x;
    std::uint32_t ms = kMs;
};

TEST(TitleBar, PressesAndReleasesAskForWhatTheyMean) {
    const int close = kWidth - 10, maximise = kWidth - 40, minimise = kWidth - 80, caption = 100;
    const auto L = TMouseButton::Left;
    const struct {
        const char* name;
        std::vector<TClick> clicks;
        TBarAction last;
    } cases[] = {
        {"a click on close", {{TClick::Down, L, close}, {TClick::Up, L, close}}, TBarAction::Close},
        {"a click on maximise",
         {{TClick::Down, L, maximise}, {TClick::Up, L, maximise}},
         TBarAction::ToggleMaximised},
        {"a click on minimise",
         {{TClick::Down, L, minimise}, {TClick::Up, L, minimise}},
         TBarAction::Minimise},
        {"a press on a button does nothing yet", {{TClick::Down, L, close}}, TBarAction::None},
        {"released over another button",
         {{TClick::Down, L, close}, {TClick::Up, L, maximise}},
         TBarAction::None},
        {"released off the buttons",
         {{TClick::Down, L, close}, {TClick::Up, L, caption}},
         TBarAction::None},
        {"a release without a press", {{TClick::Up, L, close}}, TBarAction::None},
        {"a press on the caption moves", {{TClick::Down, L, caption}}, TBarAction::Move},
        {"two presses soon after each other",
         {{TClick::Down, L, caption, 1000},
          {TClick::Up, L, caption, 1050},
          {TClick::Down, L, caption + 3, 1400}},
         TBarAction::ToggleMaximised},
        {"two presses too far apart",
         {{TClick::Down, L, caption, 1000}, {TClick::Down, L, caption, 1401}},
         TBarAction::Move},
        {"a third press after a double click",
         {{TClick::Down, L, caption, 1000},
          {TClick::Down, L, caption, 1100},
          {TClick::Down, L, caption, 1200}},
         TBarAction::Move},
        {"a press on a button between two on the caption",
         {{TClick::Down, L, caption, 1000},
          {TClick::Down, L, close, 1100},
          {TClick::Up, L, caption, 1150},
          {TClick::Down, L, caption, 1200}},
         TBarAction::Move},
        {"presses across the time stamps' wrap",
         {{TClick::Down, L, caption, 0xFFFFFF00u}, {TClick::Down, L, caption, 0x10}},
         TBarAction::ToggleMaximised},
        {"a right press opens the window menu",
         {{TClick::Down, TMouseButton::Right, caption}},
         TBarAction::WindowMenu},
        {"a right click on a button does nothing",
         {{TClick::Down, TMouseButton::Right, close}, {TClick::Up, TMouseButton::Right, close}},
         TBarAction::None},
        {"the middle button does nothing",
         {{TClick::Down, TMouseButton::Other, caption}},
         TBarAction::None},
    };
    for (const auto& c : cases) {
        TTitleBar bar = Bar();
        TBarAction last = TBarAction::None;
        for (const TClick& k : c.clicks)
            last = k.what == TClick::Down ? bar.MouseDown(k.button, k.x, 10, k.ms)
                                          : bar.MouseUp(k.button, k.x, 10);
        EXPECT_EQ(last, c.last) << c.name;
    }
}

TEST(TitleBar, LooksActiveOrInactiveAndSaysWhenItChanged) {
    TTitleBar bar = Bar();
    EXPECT_TRUE(bar.TakeChanged());
    const TBitmap inactive = bar.Picture();
    bar.SetActive(false);
    EXPECT_FALSE(bar.TakeChanged()) << "the same activation changes nothing";
    bar.SetActive(true);
    EXPECT_TRUE(bar.TakeChanged());
    EXPECT_NE(bar.Picture(), inactive);
    EXPECT_NE(Back(bar, 200), inactive.Pixel(200, 0));
    // The caption's ink differs from the background in either look.
    for (bool active : {false, true}) {
        bar.SetActive(active);
        const TBitmap& p = bar.Picture();
        int ink = 0;
        for (int y = 0; y < TTitleBar::kHeight; ++y)
            for (int x = 0; x < 60; ++x)
                ink += p.Pixel(x, y) != p.Pixel(0, 0);
        EXPECT_GT(ink, 20) << (active ? "active" : "inactive");
    }
    bar.SetActive(false);
    EXPECT_EQ(bar.Picture(), inactive);
}

TEST(TitleBar, TheButtonUnderThePointerAndTheOneHeldStandOut) {
    TTitleBar bar = Bar();
    const TBitmap still = bar.Picture();
    const TColor back = Back(bar, kWidth - 10);
    bar.TakeChanged();
    bar.MouseMove(kWidth - 10, 10);
    EXPECT_TRUE(bar.TakeChanged());
    const TColor hover = Back(bar, kWidth - 10);
    EXPECT_NE(hover, back);
    EXPECT_EQ(Back(bar, kWidth - 40), back) << "only the close button";
    bar.MouseDown(TMouseButton::Left, kWidth - 10, 10, kMs);
    const TColor held = Back(bar, kWidth - 10);
    EXPECT_NE(held, hover);
    bar.MouseMove(kWidth - 40, 10); // held, but the pointer is elsewhere
    EXPECT_EQ(Back(bar, kWidth - 10), back);
    bar.MouseMove(kWidth - 10, 10);
    EXPECT_EQ(Back(bar, kWidth - 10), held);
    bar.MouseUp(TMouseButton::Left, kWidth - 10, 10);
    EXPECT_EQ(Back(bar, kWidth - 10), hover);
    bar.MouseLeave();
    EXPECT_EQ(bar.Picture(), still);
}

TEST(TitleBar, TheMaximiseButtonRestoresWhileMaximised) {
    TTitleBar bar = Bar();
    const TBitmap normal = bar.Picture();
    bar.SetPlacement(TPlacement::Maximised);
    const TRect maximise{kWidth - 64, 0, kWidth - 32, TTitleBar::kHeight};
    int differ = 0;
    for (int y = 0; y < TTitleBar::kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool changed = bar.Picture().Pixel(x, y) != normal.Pixel(x, y);
            differ += changed;
            EXPECT_TRUE(!changed || maximise.Contains(x, y)) << x << "," << y;
        }
    EXPECT_GT(differ, 0);
    bar.SetPlacement(TPlacement::Normal);
    EXPECT_EQ(bar.Picture(), normal);
}

// At scale 2 the shapes are the scale-1 ones enlarged; only the caption's glyphs, drawn
// at twice the size, may differ.
TEST(TitleBar, AtScaleTwoTheButtonsAreTheScaleOneOnesEnlarged) {
    const TTitleBar one = Bar(1);
    const TTitleBar two = Bar(2);
    ASSERT_EQ(two.Picture().Width(), 2 * kWidth);
    ASSERT_EQ(two.Picture().Height(), 2 * TTitleBar::kHeight);
    const TBitmap enlarged = one.Picture().Enlarged(2);
    for (int y = 0; y < 2 * TTitleBar::kHeight; ++y)
        for (int x = 2 * (kWidth - 96); x < 2 * kWidth; ++x)
            ASSERT_EQ(two.Picture().Pixel(x, y), enlarged.Pixel(x, y)) << x << "," << y;
}

TEST(TitleBar, ANewWidthKeepsTheButtonsAtTheRight) {
    TTitleBar bar = Bar();
    bar.Resize(600, 1);
    EXPECT_EQ(bar.Picture().Width(), 600);
    EXPECT_EQ(bar.ButtonAt(599, 10), TBarButton::Close);
    EXPECT_EQ(bar.ButtonAt(kWidth - 1, 10), TBarButton::None);
}

} // namespace
