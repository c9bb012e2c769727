#pragma once
// The real program on a virtual X server of each test's own, and the pictures it should
// show, composed the way the program composes them but without a display.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "gui/text/fonts.h"
#include "tests/support/headlesswindow.h"
#include "tests/support/patience.h"
#include "tests/support/x11/child.h"
#include "tests/support/x11/xclient.h"
#include "tests/support/x11/xvfb.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// The client area at start, with `paramCount` command-line parameters.
inline TBitmap StartupPicture(int paramCount) {
    return THeadlessWindow(TStartup{paramCount, IsFontInstalled, CurrentYear()}).Picture();
}

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // Starts the program on the test's display with these command-line parameters.
    std::unique_ptr<TChild> Start(const std::vector<std::string>& params = {});
    // Starts the program and waits for its window; 0 (and a test failure) if none appears.
    Window StartAndFind(const std::vector<std::string>& params = {});
    // Waits for the window of the program started into program_; 0 (and a test failure)
    // if none appears.
    Window Find();
    // Starts the program and waits for its start-up picture, then gives the window the
    // keyboard focus, as a window manager does; 0 if it never shows.
    Window StartFocused();

    // The test's server; a test suite may ask for another in its constructor.
    int depth_ = 24;
    int screenWidth_ = 800, screenHeight_ = 600;
    std::unique_ptr<TXvfb> xvfb_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TChild> program_;
};
