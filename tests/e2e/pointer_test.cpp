// The real pointer, driven through XTest: moves and left-button presses and releases reach
// the form in client pixels, and while the button is held, also outside the window.
#include "tests/e2e/realwindow.h"

#include <X11/extensions/XTest.h>

namespace {

struct TPointerStep {
    enum { Move, Press, Release } action;
    int x = 0, y = 0;    // client pixels, for a move
    unsigned button = 1; // for a press or release
};

struct TPointerJourney {
    const char* name;
    std::vector<TPointerStep> steps;
};

void PrintTo(const TPointerJourney& j, std::ostream* os) {
    *os << j.name;
}

// The middle of swatch `row` of the chart at `chartLeft`.
TPointerStep OnSwatch(int chartLeft, int row) {
    return {TPointerStep::Move, chartLeft + 7, 80 + row * 15 + 7};
}

const TPointerStep kPress{TPointerStep::Press};
const TPointerStep kRelease{TPointerStep::Release};

// The headless window after the same journey; only the left button reaches the form.
TBitmap HeadlessAfter(const std::vector<TPointerStep>& steps) {
    THeadlessWindow window(TStartup{0, IsFontInstalled, CurrentYear()});
    int x = 0, y = 0;
    for (const TPointerStep& s : steps) {
        if (s.action == TPointerStep::Move)
            window.Move(x = s.x, y = s.y);
        if (s.button != 1)
            continue;
        if (s.action == TPointerStep::Press)
            window.Press(x, y);
        if (s.action == TPointerStep::Release)
            window.Release(x, y);
    }
    return window.Picture();
}

} // namespace

class RealPointer : public RealWindow, public ::testing::WithParamInterface<TPointerJourney> {};

TEST_P(RealPointer, LeavesTheWindowAsTheHeadlessOneAfterTheSameJourney) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap start = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, start, kPatience), start));
    Display* d = x_->Get();
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, w, &a));
    for (const TPointerStep& s : GetParam().steps) {
        if (s.action == TPointerStep::Move)
            XTestFakeMotionEvent(d, -1, a.x + s.x, a.y + s.y, 0);
        else
            XTestFakeButtonEvent(d, s.button, s.action == TPointerStep::Press, 0);
    }
    XSync(d, False);
    const TBitmap expected = HeadlessAfter(GetParam().steps);
    ASSERT_NE(expected, start) << "a journey that changes nothing shows nothing";
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

// Image2 (first digit) has its left edge at 71, Image4 (third column) at 111, Image6
// (tolerance) at 162; the four-band button's middle is at (285, 42).
INSTANTIATE_TEST_SUITE_P(
    , RealPointer,
    ::testing::Values(
        TPointerJourney{"HoverWritesTheLabel", {OnSwatch(162, 10)}},
        TPointerJourney{"ManyMovesEndWhereThePointerStops",
                        {OnSwatch(71, 1), OnSwatch(71, 2), OnSwatch(71, 3), OnSwatch(162, 2)}},
        TPointerJourney{"ClickPaintsTheBand", {OnSwatch(71, 4), kPress, kRelease}},
        TPointerJourney{
            "HeldButtonFollowsThePointerOutOfTheWindow",
            {OnSwatch(71, 4), kPress, {TPointerStep::Move, -60, 80 + 7 * 15 + 7}, kRelease}},
        TPointerJourney{
            "FourBandsThenAGoldMultiplier",
            {{TPointerStep::Move, 285, 42}, kPress, kRelease, OnSwatch(111, 10), kPress, kRelease}},
        TPointerJourney{"RightButtonClicksNothing",
                        {OnSwatch(71, 4),
                         {TPointerStep::Press, 0, 0, 3},
                         {TPointerStep::Release, 0, 0, 3},
                         OnSwatch(162, 2)}}),
    [](const auto& info) { return std::string(info.param.name); });
