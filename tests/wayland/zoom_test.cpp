// The window's size and zoom on sway: no smaller than the form; larger, the form stays at
// its place with white around; the zoom keys make the window the zoomed form's size,
// which shows what the window shows at that scale, and a click at zoom lands where it
// would at that scale.
#include "tests/wayland/realwaylandwindow.h"

namespace {

std::string Criteria() {
    return std::string("[app_id=\"") + kAppId + "\"]";
}

// The window's place once it is `width` x `height`; nothing if it never is.
std::optional<TPlace> PlaceWhenSized(const TSway& sway, int width, int height) {
    std::optional<TPlace> place;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (
        (!(place = sway.WindowPlace(kAppId)) || place->width != width || place->height != height) &&
        std::chrono::steady_clock::now() < until) {
    }
    return place && place->width == width && place->height == height ? place : std::nullopt;
}

TEST_F(RealWaylandWindow, TheZoomKeysSizeTheWindowToTheFormAtThatScale) {
    ASSERT_TRUE(StartShown());
    ASSERT_TRUE(sway_->Message({Criteria(), "move", "position", "10", "10"}));
    const struct {
        const char* keys;
        int zoom; // after them
    } steps[] = {{"ctrl+plus", 2}, {"ctrl+equal", 3}, {"ctrl+minus", 2}, {"ctrl+0", 1}};
    for (const auto& step : steps) {
        Type({step.keys});
        const std::optional<TPlace> place =
            PlaceWhenSized(*sway_, 374 * step.zoom, 280 * step.zoom);
        ASSERT_TRUE(place) << step.keys << " to zoom " << step.zoom;
        const TBitmap picture = AsCaptured(HeadlessAt(step.zoom).Picture());
        EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture))
            << step.keys << " to zoom " << step.zoom;
    }
}

TEST_F(RealWaylandWindow, AClickAtZoomPaintsTheBand) {
    ASSERT_TRUE(StartShown());
    ASSERT_TRUE(sway_->Message({Criteria(), "move", "position", "10", "10"}));
    Type({"ctrl+plus"});
    const std::optional<TPlace> place = PlaceWhenSized(*sway_, 748, 560);
    ASSERT_TRUE(place);
    MoveTo(*place, 2 * (71 + 7), 2 * (80 + 4 * 15 + 7));
    pointer_->Press(kLeftButton);
    pointer_->Release(kLeftButton);
    MoveAway();
    THeadlessWindow expected = HeadlessAt(2);
    expected.Click(71 + 7, 80 + 4 * 15 + 7);
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture));
}

// Floating, the window keeps the form's size when sway makes it smaller (sway's own frame
// then is smaller than the window); a larger one shows the form at the top left, white
// beyond it. sway keeps a window's centre as it resizes it: it is moved back each time.
TEST_F(RealWaylandWindow, KeepsTheFormsSizeWhenMadeSmallerAndShowsTheFormInALargerOne) {
    ASSERT_TRUE(StartShown());
    const TBitmap client = AsCaptured(HeadlessAt(1).Picture());
    ASSERT_TRUE(sway_->Message({Criteria(), "resize", "set", "200", "100"}));
    ASSERT_TRUE(sway_->Message({Criteria(), "move", "position", "10", "10"}));
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture({10, 10, 374, 280}, client, kPatience), client));
    ASSERT_TRUE(sway_->Message({Criteria(), "resize", "set", "600", "400"}));
    ASSERT_TRUE(sway_->Message({Criteria(), "move", "position", "10", "10"}));
    const std::optional<TPlace> place = PlaceWhenSized(*sway_, 600, 400);
    ASSERT_TRUE(place);
    TBitmap expected(600, 400);
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            expected.SetPixel(x, y, client.Pixel(x, y));
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, expected, kPatience), expected));
}

} // namespace
