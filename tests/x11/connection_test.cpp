// The connection's error handling on a virtual X server: a request the server refuses ends
// the process at once with one line, while errors about a destroyed window do not.
#include <gtest/gtest.h>

#include "gui/x11/connection.h"
#include "tests/support/x11/xvfb.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

class DisplayErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TXvfb::Installed())
            GTEST_SKIP() << "Xvfb not installed";
        xvfb_ = std::make_unique<TXvfb>();
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start: " << xvfb_->Stderr();
        setenv("DISPLAY", xvfb_->Display().c_str(), 1);
    }

    std::unique_ptr<TXvfb> xvfb_;
};

// Opens the connection, sends `request` about a resource that does not exist (an id
// allocated for this client and never created) and waits for the server's answer; ends
// the process with status 0 if that answer did not end it.
[[noreturn]] void SurviveAMissing(void (*request)(Display*, XID)) {
    TX11Connection display;
    if (!display.Get())
        _exit(2);
    request(display.Get(), XAllocID(display.Get()));
    XSync(display.Get(), False);
    _exit(0);
}

} // namespace

TEST_F(DisplayErrors, ARefusedRequestEndsTheProcessWithOneLine) {
    EXPECT_EXIT(SurviveAMissing([](Display* d, XID pixmap) { XFreePixmap(d, pixmap); }),
                ::testing::ExitedWithCode(1),
                "^ohmerly: the X server refused request X_FreePixmap: BadPixmap \\(invalid "
                "Pixmap parameter\\)\n$");
}

TEST_F(DisplayErrors, AnErrorAboutAGoneWindowIsIgnored) {
    EXPECT_EXIT(SurviveAMissing([](Display* d, XID window) { XMapWindow(d, window); }),
                ::testing::ExitedWithCode(0), "^$");
}
