#pragma once
// The real program on a virtual X server of each test's own, and the pictures it should
// show, composed the way the program composes them but without a display.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "application.h"
#include "bitmap.h"
#include "child.h"
#include "fmres.h"
#include "xclient.h"
#include "xvfb.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// Long enough for a slow machine; a healthy run takes a small part of it.
constexpr auto kPatience = 10s;

// The program's main window as it starts with `paramCount` command-line parameters,
// composed without a display and driven as the real one is, in client pixels.
class THeadlessWindow {
  public:
    explicit THeadlessWindow(int paramCount = 0);

    void Move(int x, int y);
    void Press(int x, int y);
    void Release(int x, int y);
    const TBitmap& Picture() const { return fm_.Client(); }

  private:
    TApplication app_;
    TfmRes& fm_;
};

// The client area at start, with `paramCount` command-line parameters.
inline TBitmap StartupPicture(int paramCount) {
    return THeadlessWindow(paramCount).Picture();
}

// The pixels of r inside b.
TBitmap Crop(const TBitmap& b, const TRect& r);

// Whether `shown` is `expected`; if not, both are written as PNG files named after the
// running test, next to its log, for a person to look at.
::testing::AssertionResult SamePicture(const TBitmap& shown, const TBitmap& expected);

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // Starts the program on the test's display with these command-line parameters.
    std::unique_ptr<TChild> Start(const std::vector<std::string>& params = {});
    // Starts the program and waits for its window; 0 (and a test failure) if none appears.
    Window StartAndFind(const std::vector<std::string>& params = {});

    std::unique_ptr<TXvfb> xvfb_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TChild> program_;
};
