#pragma once
// The real program on a headless sway of each test's own, the pictures it should show
// (the headless window's, as a capture holds them), and the pointer and keys that drive it.
#include "gui/text/fonts.h"
#include "tests/support/headlesswindow.h"
#include "tests/support/patience.h"
#include "tests/support/wayland/sway.h"
#include "tests/support/wayland/virtualpointer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

constexpr char kAppId[] = OHMERLY_APP_ID;
constexpr std::uint32_t kLeftButton = 0x110; // evdev's BTN_LEFT

inline THeadlessWindow HeadlessAt(int scale) {
    return THeadlessWindow(TStartup{0, IsFontInstalled, CurrentYear()}, scale);
}

// The device pixels of a picture as a capture of the window holds them, at scale 1.
inline TBitmap AsCaptured(const TBitmap& picture) {
    return Crop(picture, picture.Bounds());
}

inline void PrintTo(const TPlace& p, std::ostream* os) {
    *os << p.width << "x" << p.height << "+" << p.x << "+" << p.y;
}

class RealWaylandWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // Starts the program on the test's compositor with this environment (by default the
    // compositor's client environment).
    std::unique_ptr<TChild> Start(const std::optional<std::vector<std::string>>& env = {});
    // Starts the program and waits for its window; nothing (and a test failure) if none
    // appears.
    std::optional<TPlace> StartAndFind();
    // Waits for the window of the program started into program_.
    std::optional<TPlace> Find();
    // StartAndFind, then waits until the window shows the start-up picture.
    std::optional<TPlace> StartShown();

    // Types the keys, as wtype names them, with Ctrl held where the name is "ctrl+KEY".
    void Type(const std::vector<std::string>& keys);
    // The pointer's moves to client pixels of the window at `place`, presses and releases.
    void MoveTo(const TPlace& place, int x, int y);
    // Takes the pointer to the layout's bottom right corner, off the window, so that no
    // cursor shows in a capture.
    void MoveAway();

    // The compositor's output scale; a test suite may set another in its constructor.
    int scale_ = 1;
    std::unique_ptr<TSway> sway_;
    std::unique_ptr<TVirtualPointer> pointer_;
    std::unique_ptr<TChild> program_;
};
