// The Wayland host under the host core: one frame after each input, however many events
// one dispatch brings, and none besides.
#include "gui/wayland/host.h"
#include "tests/support/framecount.h"
#include "tests/support/wayland/sway.h"
#include "tests/support/wayland/virtualpointer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace std::chrono_literals;

TEST(WaylandHost, TakesOneFramePerPointerMove) {
    if (!TSway::Installed())
        GTEST_SKIP() << "sway not installed";
    TSway sway(1, OHMERLY_APP_ID);
    ASSERT_FALSE(sway.Socket().empty()) << "sway did not start: " << sway.Stderr();
    unsetenv("DISPLAY");
    for (const std::string& variable : sway.ClientEnvironment())
        putenv(strdup(variable.c_str())); // the environment keeps the string
    TVirtualPointer pointer(sway.Socket(), sway.LogicalWidth(), sway.LogicalHeight());
    ASSERT_FALSE(pointer.Failed()) << "no virtual pointer";
    const std::unique_ptr<THost> host(MakeWaylandHost());
    ASSERT_TRUE(host->Open()) << host->Error();
    TFrameCountRun run(*host);
    ASSERT_TRUE(run.WaitShown(30s));
    std::optional<TPlace> place;
    ASSERT_TRUE(
        TFrameCountRun::WaitFor([&] { return (place = sway.WindowPlace(OHMERLY_APP_ID)); }, 30s));
    // The first move brings the pointer in, which sets its cursor: the frames are
    // counted from the second on.
    constexpr int kMoves = 4;
    int framesAtSecondMove = 0;
    for (int move = 1; move <= kMoves; ++move) {
        pointer.MoveTo(place->x + 10 * move, place->y + 20);
        ASSERT_TRUE(TFrameCountRun::WaitFor([&] { return run.Form().Moves >= move; }, 30s));
        if (move == 2)
            framesAtSecondMove = run.Form().FramesAtMove;
    }
    EXPECT_EQ(run.Close(), 0);
    EXPECT_EQ(run.Form().Moves, kMoves);
    EXPECT_EQ(run.FramesAtClose - framesAtSecondMove, kMoves - 1);
}
