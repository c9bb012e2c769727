// A photo pasted into the real window on sway, from the clipboard that wl-copy offers: the
// window shows what the headless window shows once the same bytes arrived.
#include "tests/bands/photo/render.h"
#include "tests/support/tempfolder.h"
#include "tests/wayland/realwaylandwindow.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace {

// A part of 1K at 5 %, on a noisy ground, so that its PNG is a few megabytes.
std::string PartFile() {
    TScene scene;
    scene.Bands = {Index(TColorIndex::Brown), Index(TColorIndex::Black), Index(TColorIndex::Red),
                   Index(TColorIndex::Gold)};
    scene.Size = {1920, 1080};
    scene.Noise = 4;
    const std::string path = ProcessTempFolder().Path("part.png");
    WritePicture(RenderScene(scene), path);
    return path;
}

TEST_F(RealWaylandWindow, APastedPhotoPaintsItsBands) {
    const std::string file = PartFile();
    std::ifstream in(file, std::ios::binary);
    THeadlessWindow expected = HeadlessAt(1);
    expected.fm.DataArrived("image/png", {std::istreambuf_iterator<char>(in), {}});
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
