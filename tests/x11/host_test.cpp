// The X11 host under the host core: one frame after each input, however many events one
// read of the connection brings, and none besides.
#include <gtest/gtest.h>

#include "gui/x11/host.h"
#include "tests/support/framecount.h"
#include "tests/support/x11/xclient.h"
#include "tests/support/x11/xvfb.h"

#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;

TEST(X11Host, TakesOneFramePerPointerMove) {
    if (!TXvfb::Installed())
        GTEST_SKIP() << "Xvfb not installed";
    TXvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start: " << xvfb.Stderr();
    setenv("DISPLAY", xvfb.Display().c_str(), 1);
    TXClient x(xvfb.Display());
    const std::unique_ptr<THost> host = MakeX11Host();
    TFrameCountRun run(*host);
    ASSERT_TRUE(run.WaitShown(30s));
    // Without a window manager the window lies where the form asks, at the top left.
    // The first move brings the pointer in, which sets its cursor: the frames are
    // counted from the second on.
    constexpr int kMoves = 4;
    int framesAtSecondMove = 0;
    for (int move = 1; move <= kMoves; ++move) {
        XWarpPointer(x.Get(), None, DefaultRootWindow(x.Get()), 0, 0, 0, 0, 10 * move, 20);
        XFlush(x.Get());
        ASSERT_TRUE(TFrameCountRun::WaitFor([&] { return run.Form().Moves >= move; }, 30s));
        if (move == 2)
            framesAtSecondMove = run.Form().FramesAtMove;
    }
    EXPECT_EQ(run.Close(), 0);
    EXPECT_EQ(run.Form().Moves, kMoves);
    EXPECT_EQ(run.FramesAtClose - framesAtSecondMove, kMoves - 1);
}
