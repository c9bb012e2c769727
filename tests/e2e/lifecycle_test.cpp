// How the real program ends: asked to close, its server gone or silent, or no usable display.
#include "tests/e2e/realwindow.h"

#include <X11/extensions/XTest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <optional>

namespace {

::testing::AssertionResult ExitedWith(const std::optional<int>& status, int code) {
    if (!status)
        return ::testing::AssertionFailure() << "still running";
    if (!WIFEXITED(*status))
        return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(*status);
    if (WEXITSTATUS(*status) != code)
        return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(*status);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(RealWindow, EndsWithStatusZeroWhenTheWindowManagerClosesIt) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap picture = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
    x_->RequestClose(w);
    EXPECT_TRUE(ExitedWith(program_->Wait(kPatience), 0));
    EXPECT_EQ(program_->Stderr(), "");
}

TEST_F(RealWindow, EndsWithStatusZeroWhenAnotherClientDestroysTheWindow) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap picture = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
    XDestroyWindow(x_->Get(), w);
    XFlush(x_->Get());
    EXPECT_TRUE(ExitedWith(program_->Wait(kPatience), 0));
    EXPECT_EQ(program_->Stderr(), "");
}

// Repaints sent just before the news of the destruction arrives fail on the server; those
// failures must not end the program as an error.
TEST_F(RealWindow, EndsWithStatusZeroWhenDestroyedWhileRepainting) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap picture = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
    Display* d = x_->Get();
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, w, &a));
    // Down the first digit's chart and back: every move writes another label.
    const auto moveToRow = [&](int row) {
        XTestFakeMotionEvent(d, -1, a.x + 71 + 7, a.y + 80 + row % 10 * 15 + 7, 0);
    };
    for (int i = 0; i < 200; ++i)
        moveToRow(i);
    XDestroyWindow(d, w);
    for (int i = 0; i < 50; ++i)
        moveToRow(i);
    XFlush(d);
    EXPECT_TRUE(ExitedWith(program_->Wait(kPatience), 0));
    EXPECT_EQ(program_->Stderr(), "");
}

TEST_F(RealWindow, EndsWithOneLineWhenTheServerDies) {
    const Window w = StartAndFind();
    ASSERT_NE(w, 0u);
    const TBitmap picture = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
    x_.reset(); // our own connection goes down with the server too
    xvfb_->Kill();
    EXPECT_TRUE(ExitedWith(program_->Wait(kPatience), 1));
    EXPECT_EQ(program_->Stderr(), "ohmerly: lost the connection to the X server\n");
}

struct TNoDisplay {
    const char* name;
    std::optional<std::string> display;
    const char* message;
};

void PrintTo(const TNoDisplay& c, std::ostream* os) {
    *os << c.name;
}

class WithoutADisplay : public ::testing::TestWithParam<TNoDisplay> {};

TEST_P(WithoutADisplay, WritesOneLineAndExitsWithStatusOne) {
    TChild program({OHMERLY_PROGRAM}, EnvironmentWith("DISPLAY", GetParam().display));
    EXPECT_TRUE(ExitedWith(program.Wait(kPatience), 1));
    EXPECT_EQ(program.Stderr(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    , WithoutADisplay,
    ::testing::Values(TNoDisplay{"Unset", std::nullopt,
                                 "ohmerly: cannot open display: DISPLAY is not set\n"},
                      TNoDisplay{"NoServer", ":65432", "ohmerly: cannot open display :65432\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that accepts the connection and never answers, on the abstract socket of its
// display's name, where Xlib looks first: start-up ends within seconds, with one line.
TEST(WithASilentServer, StartUpEndsWithOneLineAndStatusOne) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number = 65100;
    for (; number < 65200; ++number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int length = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1,
                                         "/tmp/.X11-unix/X%d", number);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address),
                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length)) == 0)
            break;
    }
    ASSERT_EQ(listen(fd, 8), 0);
    // Not ":" + std::to_string(number), on which GCC 12 gives a false -Wrestrict warning.
    const std::string display = std::string(":").append(std::to_string(number));
    TChild program({OHMERLY_PROGRAM}, EnvironmentWith("DISPLAY", display));
    EXPECT_TRUE(ExitedWith(program.Wait(kPatience), 1));
    EXPECT_EQ(program.Stderr(),
              "ohmerly: the X display " + display + " did not answer within 4 seconds\n");
    close(fd);
}

// A host that OHMERLY_BACKEND names is the only one tried; a name of none is one line.
TEST(WithOhmerlyBackend, ANameOfNoHostWritesOneLineAndExitsWithStatusOne) {
    TChild program({OHMERLY_PROGRAM}, EnvironmentWith("OHMERLY_BACKEND", "quartz"));
    EXPECT_TRUE(ExitedWith(program.Wait(kPatience), 1));
    // The hosts named at the end are those of the build: x11, and wayland where it is built.
    const std::string line = program.Stderr();
    EXPECT_TRUE(line.starts_with("ohmerly: OHMERLY_BACKEND=\"quartz\" names no host; use ") &&
                line.ends_with("x11\n"))
        << line;
}

// At 8 bits Xvfb's default visual is PseudoColor: colours by palette, not by value.
TEST(OnADisplayWithoutTrueColor, TheProgramRefusesWithOneLineAndStatusOne) {
    if (!TXvfb::Installed())
        GTEST_SKIP() << "Xvfb not installed";
    TXvfb xvfb(8);
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    TChild program({OHMERLY_PROGRAM}, EnvironmentWith("DISPLAY", xvfb.Display()));
    EXPECT_TRUE(ExitedWith(program.Wait(kPatience), 1));
    EXPECT_EQ(program.Stderr(), "ohmerly: the display's default visual is not TrueColor\n");
}
