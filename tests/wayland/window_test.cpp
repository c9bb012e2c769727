// The real window on sway: opened natively with the desktop file's app id and the title,
// at the size of the client area in logical pixels, showing the headless window's pictures
// at output scale 1 and 2, after every pointer journey, and after the output's scale
// changes while it runs.
#include "tests/support/sentjourneyparams.h"
#include "tests/wayland/realwaylandwindow.h"

#include <thread>
#include <utility>

namespace {

class RealWaylandWindowAtScale : public RealWaylandWindow,
                                 public ::testing::WithParamInterface<int> {
  protected:
    RealWaylandWindowAtScale() { scale_ = GetParam(); }
};

TEST_P(RealWaylandWindowAtScale, ShowsTheHeadlessStartUpPictureAtTheClientSize) {
    const std::optional<TPlace> place = StartAndFind();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->width, 374);
    EXPECT_EQ(place->height, 280);
    const TBitmap expected = AsCaptured(HeadlessAt(scale_).Picture());
    ASSERT_EQ(expected.Width(), 374 * scale_);
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, expected, kPatience), expected));
    const std::optional<std::string> tree = sway_->Message({"-t", "get_tree"});
    ASSERT_TRUE(tree);
    EXPECT_NE(tree->find("\"name\": \"Ohmerly\""), std::string::npos);
    EXPECT_NE(tree->find("\"shell\": \"xdg_shell\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(, RealWaylandWindowAtScale, ::testing::Values(1, 2),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "x"; });

class RealWaylandPointer : public RealWaylandWindow,
                           public ::testing::WithParamInterface<TSentJourneyAtScale> {
  protected:
    RealWaylandPointer() { scale_ = std::get<1>(GetParam()); }
};

TEST_P(RealWaylandPointer, LeavesTheWindowAsTheHeadlessOneAfterTheSameJourney) {
    const auto& [journey, scale] = GetParam();
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    THeadlessWindow expected = HeadlessAt(scale);
    for (const auto* events : {&journey.before, &journey.step}) {
        Play(expected, *events);
        for (const TSentPointerEvent& e : *events) {
            MoveTo(*place, e.x, e.y);
            if (e.kind == TSentPointerEvent::Press)
                pointer_->Press(kLeftButton);
            if (e.kind == TSentPointerEvent::Release)
                pointer_->Release(kLeftButton);
        }
    }
    MoveAway();
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture));
}

INSTANTIATE_TEST_SUITE_P(, RealWaylandPointer, SentJourneysAtScales(), SentJourneyName);

// The window moves into the smaller logical output that scale 2 leaves, and shows what the
// headless window shows at scale 2; the pointer then acts in logical pixels.
TEST_F(RealWaylandWindow, TakesTheOutputsNewScaleWhileItRuns) {
    ASSERT_TRUE(StartShown());
    ASSERT_TRUE(sway_->Message({"output", "HEADLESS-1", "scale", "2"}));
    ASSERT_TRUE(sway_->Message(
        {std::string("[app_id=\"") + kAppId + "\"]", "move", "position", "10", "10"}));
    const TPlace place{10, 10, 374, 280};
    THeadlessWindow expected = HeadlessAt(2);
    TBitmap picture = AsCaptured(expected.Picture());
    ASSERT_TRUE(SamePicture(sway_->WaitForPicture(place, picture, kPatience), picture));
    ASSERT_EQ(sway_->WindowPlace(kAppId), place);

    pointer_->SetLayout(640, 512);
    MoveTo(place, 71 + 7, 80 + 4 * 15 + 7);
    pointer_->Press(kLeftButton);
    pointer_->Release(kLeftButton);
    MoveAway();
    expected.Click(71 + 7, 80 + 4 * 15 + 7);
    picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(place, picture, kPatience), picture));
}

// Moves the window of the test's program to (x, y) of the output layout.
void MoveWindow(const TSway& sway, int x, int y) {
    ASSERT_TRUE(sway.Message({std::string("[app_id=\"") + kAppId + "\"]", "move", "absolute",
                              "position", std::to_string(x), std::to_string(y)}));
}

// A second output at scale 2 right of the first: the window takes the scale of the output
// it is moved onto, and again that of the first when it comes back.
TEST_F(RealWaylandWindow, TakesTheScaleOfTheOutputItIsOn) {
    ASSERT_TRUE(StartShown());
    ASSERT_TRUE(sway_->Message({"create_output"}));
    ASSERT_TRUE(sway_->Message(
        {"output", "HEADLESS-2", "mode", "1280x1024", "position", "1280", "0", "scale", "2"}));
    pointer_->SetLayout(1280 + 640, 1024);
    MoveAway();
    for (const auto& [x, scale] : {std::pair{1290, 2}, {10, 1}}) {
        MoveWindow(*sway_, x, 10);
        const TPlace place{x, 10, 374, 280};
        const TBitmap picture = AsCaptured(HeadlessAt(scale).Picture());
        EXPECT_TRUE(SamePicture(sway_->WaitForPicture(place, picture, kPatience), picture,
                                TestName() + ".at" + std::to_string(scale)));
    }
}

// The arrow is set once the pointer is over the shown window, on a surface of its own at
// the window's scale, and again at the output's new scale. The protocol log
// (WAYLAND_DEBUG) shows the requests.
TEST_F(RealWaylandWindow, SetsTheArrowOverTheWindowAtItsScale) {
    std::vector<std::string> env = sway_->ClientEnvironment();
    env.emplace_back("WAYLAND_DEBUG=1");
    program_ = Start(env);
    std::optional<TPlace> place = Find();
    ASSERT_TRUE(place);
    MoveTo(*place, 200, 250);
    // The cursor's surface, as its last set_cursor names it, once it has a buffer of
    // `scale` after that.
    const auto arrowAt = [this](int scale) -> bool {
        const std::string log = program_->Stderr();
        const std::size_t set = log.rfind(".set_cursor(");
        const std::size_t surface = log.find("wl_surface@", set);
        if (set == std::string::npos || surface == std::string::npos)
            return false;
        const std::string id = log.substr(surface, log.find(',', surface) - surface);
        const std::size_t scaled = log.rfind(id + ".set_buffer_scale(" + std::to_string(scale));
        return scaled != std::string::npos && scaled < set;
    };
    const auto until = [](const auto& ready) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!ready() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return ready();
    };
    EXPECT_TRUE(until([&] { return arrowAt(1); }));
    ASSERT_TRUE(sway_->Message({"output", "HEADLESS-1", "scale", "2"}));
    MoveWindow(*sway_, 10, 10);
    pointer_->SetLayout(640, 512);
    MoveTo({10, 10, 374, 280}, 200, 250);
    EXPECT_TRUE(until([&] { return arrowAt(2); }));
}

// Tiled, the window takes the size sway gives it: the client area at its top left as it
// was, white beyond it (but for the bottom right corner, where the cursor rests).
TEST_F(RealWaylandWindow, AnySizeShowsTheClientAtTheTopLeftWithWhiteBeyond) {
    ASSERT_TRUE(StartShown());
    ASSERT_TRUE(
        sway_->Message({std::string("[app_id=\"") + kAppId + "\"]", "floating", "disable"}));
    std::optional<TPlace> place;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while ((!(place = sway_->WindowPlace(kAppId)) || place->width <= 374) &&
           std::chrono::steady_clock::now() < until) {
    }
    ASSERT_TRUE(place);
    ASSERT_GT(place->width, 374);
    ASSERT_GT(place->height, 280);
    const TBitmap client = AsCaptured(HeadlessAt(1).Picture());
    place->width -= 32;
    place->height -= 32;
    TBitmap expected(place->width, place->height);
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            expected.SetPixel(x, y, client.Pixel(x, y));
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, expected, kPatience), expected));
}

} // namespace
