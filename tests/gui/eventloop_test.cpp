// The event loop: callbacks for ready descriptors, the hooks around them, and a wait that
// takes no turn while nothing is ready.
#include "gui/eventloop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct TPipe {
    TPipe() { EXPECT_EQ(pipe(fd), 0); }
    ~TPipe() {
        close(fd[0]);
        close(fd[1]);
    }
    void Write() const { ASSERT_EQ(write(fd[1], "x", 1), 1); }
    void Read() const {
        char c;
        ASSERT_EQ(read(fd[0], &c, 1), 1);
    }
    int fd[2];
};

TEST(EventLoop, RunsTheReadyCallbacksEachFollowedByAfterEachUntilQuit) {
    TEventLoop loop;
    TPipe a, b;
    std::vector<std::string> log;
    a.Write();
    b.Write();
    loop.Watch(a.fd[0], [&] {
        a.Read();
        log.push_back("a");
    });
    loop.Watch(b.fd[0], [&] {
        b.Read();
        log.push_back("b");
        loop.Quit(7);
    });
    const int status = loop.Run([&] { log.push_back("wait"); }, [&] { log.push_back("after"); });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"wait", "a", "after", "b", "after"}));
}

// A callback may stop watching its own descriptor or another ready one, and replace itself.
TEST(EventLoop, CallbacksMayChangeWhatIsWatched) {
    TEventLoop loop;
    TPipe a, b;
    std::vector<std::string> log;
    a.Write();
    b.Write();
    loop.Watch(a.fd[0], [&] {
        a.Read();
        log.push_back("a");
        loop.Unwatch(b.fd[0]); // ready too, but no longer watched: its callback never runs
        loop.Watch(a.fd[0], [&] {
            a.Read();
            log.push_back("a again");
            loop.Quit(0);
        });
        a.Write();
    });
    loop.Watch(b.fd[0], [&] { log.push_back("b"); });
    EXPECT_EQ(loop.Run([] {}, [] {}), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a again"}));
}

// Nothing ready: the loop blocks in one wait, however long, until a descriptor is ready.
TEST(EventLoop, WaitsWithoutTurningWhileNothingIsReady) {
    TEventLoop loop;
    TPipe wake;
    int waits = 0;
    loop.Watch(wake.fd[0], [&] {
        wake.Read();
        loop.Quit(0);
    });
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        wake.Write();
    });
    loop.Run([&] { ++waits; }, [] {});
    later.join();
    EXPECT_EQ(waits, 1);
}

// beforeWait may end the loop before it waits at all (a host whose window went away while
// it handled what was queued).
TEST(EventLoop, QuitBeforeTheWaitEndsAtOnce) {
    TEventLoop loop;
    TPipe never;
    loop.Watch(never.fd[0], [] { FAIL() << "nothing was ready"; });
    EXPECT_EQ(loop.Run([&] { loop.Quit(3); }, [] {}), 3);
}

} // namespace
