// A photo pasted into the real window on sway, from the clipboard that wl-copy offers: the
// window shows what the headless window shows once the same bytes arrived.
#include "tests/bands/photo/partfile.h"
#include "tests/wayland/dragsource.h"
#include "tests/wayland/realwaylandwindow.h"
#include "window/photoreader.h"

#include <thread>

namespace {

TEST_F(RealWaylandWindow, APastedPhotoPaintsItsBands) {
    const std::string file = PartFile();
    THeadlessWindow expected(TStartup{0, IsFontInstalled, CurrentYear(), ReadPhotoWithModule});
    expected.fm.DataArrived({"image/png", BytesOf(file)});
    expected.fm.TakeFrame();
    ASSERT_EQ(ResultLine(expected.fm.Resistor), "1K Ohm   \xB1 5%") << "the reader did not read it";
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    // In the foreground, so that it ends with the test.
    std::vector<std::string> env = sway_->ClientEnvironment();
    TChild copy({"/bin/sh", "-c", "exec wl-copy --foreground -t image/png < '" + file + "'"}, env);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (sway_->Run({"wl-paste", "-l"}) != "image/png\n" &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    Type({"ctrl+v"});
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture));
    EXPECT_TRUE(program_->Running()) << program_->Stderr();
}

} // namespace

namespace {

// From a drag source of the test's own, next to the window, onto it.
TEST_F(RealWaylandWindow, ADroppedFilePaintsItsBands) {
    const std::string uriList = "file://" + PartFile() + "\r\n";
    THeadlessWindow expected(TStartup{0, IsFontInstalled, CurrentYear(), ReadPhotoWithModule});
    expected.fm.DataArrived({"text/uri-list", uriList});
    expected.fm.TakeFrame();
    ASSERT_EQ(ResultLine(expected.fm.Resistor), "1K Ohm   \xB1 5%") << "the reader did not read it";
    ASSERT_TRUE(StartShown());
    TDragSource source(sway_->Socket(), "ohmerly-drag-source", "text/uri-list", uriList);
    ASSERT_FALSE(source.Failed());
    // The compositor lays the two windows out side by side.
    std::optional<TPlace> from, to;
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!(from = sway_->WindowPlace("ohmerly-drag-source")) &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(from);
    const TBitmap start = AsCaptured(HeadlessAt(1).Picture());
    while (std::chrono::steady_clock::now() < end) {
        to = sway_->WindowPlace(kAppId);
        if (to && SamePicture(sway_->Capture(*to), start))
            break;
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(to);
    pointer_->MoveTo(from->x + 10, from->y + 10);
    pointer_->Press(kLeftButton);
    const auto pressed = std::chrono::steady_clock::now();
    while (!source.Dragging() && std::chrono::steady_clock::now() - pressed < kPatience)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(source.Dragging());
    for (int step = 1; step <= 10; ++step)
        pointer_->MoveTo(from->x + 10 + (to->x + 100 - from->x - 10) * step / 10,
                         from->y + 10 + (to->y + 100 - from->y - 10) * step / 10);
    // Dropped once the window has taken the drag, as a hand lets go when the cursor says so.
    const auto moved = std::chrono::steady_clock::now();
    while (!source.Accepted() && std::chrono::steady_clock::now() - moved < kPatience)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(source.Accepted());
    pointer_->Release(kLeftButton);
    MoveAway();
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*to, picture, kPatience), picture));
    EXPECT_TRUE(source.Finished());
    EXPECT_TRUE(program_->Running()) << program_->Stderr();
}

} // namespace
