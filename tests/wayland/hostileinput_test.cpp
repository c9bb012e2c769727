// The real window under input faster than any hand: a pointer stream of 20,000 moves a
// second for two seconds, in and out of the window, and ten key injectors typing at once
// (each with a keyboard and a keymap of its own, which the compositor sends again before
// nearly every key). The compositor drops a client that falls behind; the window must stay
// up, end where the input left it, and still answer a click.
#include "tests/wayland/realwaylandwindow.h"

#include <algorithm>
#include <utility>

namespace {

// A swatch of the first-digit chart.
constexpr int kSwatchX = 71 + 7, kSwatchY = 80 + 4 * 15 + 7;

// A zigzag over the window and past its left and right edges, so that the pointer enters
// and leaves it again and again.
std::vector<std::pair<int, int>> Zigzag(const TPlace& place, int count) {
    std::vector<std::pair<int, int>> path;
    path.reserve(static_cast<std::size_t>(count));
    const int span = place.width + 40;
    for (int i = 0; i < count; ++i)
        path.emplace_back(place.x - 20 + (i * 7) % span, place.y + 30 + (i * 13) % 200);
    return path;
}

// The window still runs, shows `expected`, and a click on a swatch paints it as in the
// headless window.
void AnswersAClick(TSway& sway, TChild& program, TPlace place, THeadlessWindow& expected,
                   TVirtualPointer& pointer) {
    ASSERT_TRUE(program.Running()) << "the program ended and wrote \"" << program.Stderr() << "\"";
    pointer.MoveTo(place.x + kSwatchX, place.y + kSwatchY);
    pointer.Press(kLeftButton);
    pointer.Release(kLeftButton);
    pointer.MoveTo(pointer.Width() - 1, pointer.Height() - 1);
    expected.Click(kSwatchX, kSwatchY);
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway.WaitForPicture(place, picture, kPatience), picture,
                            TestName() + ".clicked"));
    EXPECT_TRUE(program.Running()) << program.Stderr();
    EXPECT_EQ(program.Stderr(), "");
}

// At scale 2 the cursor's theme is drawn at twice the size, and takes longer to load.
class RealWaylandFlood : public RealWaylandWindow, public ::testing::WithParamInterface<int> {
  protected:
    RealWaylandFlood() { scale_ = GetParam(); }
};

TEST_P(RealWaylandFlood, StaysUpAndAnswersAfterAPointerFlood) {
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    pointer_->Stream(Zigzag(*place, 40'000), 20'000);
    MoveAway();
    THeadlessWindow expected = HeadlessAt(scale_);
    AnswersAClick(*sway_, *program_, *place, expected, *pointer_);
}

INSTANTIATE_TEST_SUITE_P(, RealWaylandFlood, ::testing::Values(1, 2),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "x"; });

// Each injector presses Down two hundred times as fast as it can; thirteen presses take the
// focus from Brown to the bottom of its chart, where more change nothing, so the end is
// known whichever keys the compositor delivers in whatever order.
TEST_F(RealWaylandWindow, StaysUpAndAnswersAfterTenTypistsAtOnce) {
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    std::vector<std::string> argv{FindOnPath("wtype"), "-s", "120"};
    for (int i = 0; i < 200; ++i)
        argv.insert(argv.end(), {"-k", "Down"});
    std::vector<std::unique_ptr<TChild>> typists;
    typists.reserve(10);
    for (int i = 0; i < 10; ++i)
        typists.push_back(std::make_unique<TChild>(argv, sway_->ClientEnvironment()));
    for (auto& typist : typists)
        EXPECT_TRUE(typist->Wait(kPatience)) << "a typist did not end";
    THeadlessWindow expected = HeadlessAt(1);
    for (int i = 0; i < 13; ++i)
        expected.Key(TKey::Down);
    const TBitmap typed = AsCaptured(expected.Picture());
    EXPECT_TRUE(
        SamePicture(sway_->WaitForPicture(*place, typed, kPatience), typed, TestName() + ".typed"));
    AnswersAClick(*sway_, *program_, *place, expected, *pointer_);
}

} // namespace
