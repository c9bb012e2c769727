// What the real program writes to its X connection for each step of a journey, at 96 and
// at 192 dpi: exactly the PutImage requests for the rectangles the headless window hands
// its host at that scale, so nothing at all for a step that changes no pixel.
#include "tests/e2e/realwindow.h"
#include "tests/support/sentjourneyparams.h"
#include "tests/support/x11/xtrace.h"

#include <X11/extensions/XTest.h>

#include <string>
#include <thread>
#include <tuple>

namespace {

// Asks the server to expose the window's top-left pixel: the program answers with a
// PutImage of that one pixel, after everything it had to do for earlier events.
bool IsMark(const TLoggedRequest& r) {
    return r.name == "PutImage" &&
           r.fields.find("width=1 height=1 dst-x=0 dst-y=0 ") != std::string::npos;
}

// The pixels of the headless window as a capture of the real one holds them (scale 1).
TBitmap AsCaptured(const TBitmap& picture) {
    return Crop(picture, picture.Bounds());
}

class SentOnTheConnection : public RealWindow,
                            public ::testing::WithParamInterface<TSentJourneyAtScale> {
  protected:
    SentOnTheConnection() {
        screenWidth_ = 1280; // room for the window at scale 2 where it asks to be
        screenHeight_ = 1024;
    }
    // Pointer events in logical client pixels, sent at the window's scale.
    void Perform(const std::vector<TSentPointerEvent>& events, int scale) {
        for (const TSentPointerEvent& e : events) {
            if (e.kind == TSentPointerEvent::Move)
                XTestFakeMotionEvent(x_->Get(), -1, origin_.x + e.x * scale,
                                     origin_.y + e.y * scale, 0);
            else
                XTestFakeButtonEvent(x_->Get(), 1, e.kind == TSentPointerEvent::Press, 0);
        }
    }
    // Exposes the mark and waits until the program has sent it; false if it never does.
    bool Mark(const TXTrace& trace, Window w) {
        XClearArea(x_->Get(), w, 0, 0, 1, 1, True);
        XSync(x_->Get(), False);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            std::size_t marks = 0;
            for (const TLoggedRequest& r : trace.Requests())
                marks += IsMark(r);
            if (marks > marks_) {
                marks_ = marks;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    XWindowAttributes origin_{};
    std::size_t marks_ = 0;
};

// The bytes of the requests written between the last two marks.
std::size_t BytesBetweenLastMarks(const std::vector<TLoggedRequest>& requests) {
    std::size_t bytes = 0;
    int marksSeen = 0;
    for (auto r = requests.rbegin(); r != requests.rend() && marksSeen < 2; ++r) {
        if (IsMark(*r))
            ++marksSeen;
        else if (marksSeen == 1)
            bytes += r->bytes;
    }
    return bytes;
}

TEST_P(SentOnTheConnection, IsWhatTheHeadlessWindowSends) {
    const auto& [journey, scale] = GetParam();
    if (!TXTrace::Installed())
        GTEST_SKIP() << "xtrace not installed";
    // Device scale `scale` as desktops ask for it, through the server's Xft.dpi resource.
    x_->SetResources("Xft.dpi:\t" + std::to_string(96 * scale) + "\n");
    TXTrace trace(xvfb_->Display());
    ASSERT_FALSE(trace.Display().empty()) << "xtrace did not start";
    program_ = std::make_unique<TChild>(std::vector<std::string>{OHMERLY_PROGRAM},
                                        EnvironmentWith("DISPLAY", trace.Display()));
    const Window w = Find();
    ASSERT_NE(w, 0u) << "xtrace wrote: \"" << trace.Stderr() << "\"";
    THeadlessWindow headless(TStartup{0, IsFontInstalled, CurrentYear()}, scale);
    const TBitmap start = AsCaptured(headless.Picture());
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, start, kPatience), start));
    ASSERT_TRUE(XGetWindowAttributes(x_->Get(), w, &origin_));

    Play(headless, journey.before);
    const std::size_t expected = PutImageBytes(Play(headless, journey.step));

    Perform(journey.before, scale);
    ASSERT_TRUE(Mark(trace, w));
    Perform(journey.step, scale);
    ASSERT_TRUE(Mark(trace, w));
    const std::size_t sent = BytesBetweenLastMarks(trace.Requests());
    EXPECT_EQ(sent, expected);
    if (journey.redrawn.empty()) {
        EXPECT_EQ(sent, 0u) << "a step that changes no pixel sends nothing";
    }
    // xtrace logs the mark before it forwards it to the server, so the server may not have
    // drawn what came before the mark when the log shows it: wait for the picture.
    const TBitmap end = AsCaptured(headless.Picture());
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, end, kPatience), end));
}

INSTANTIATE_TEST_SUITE_P(, SentOnTheConnection, SentJourneysAtScales(), SentJourneyName);

} // namespace
