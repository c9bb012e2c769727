#include "tests/wayland/realwaylandwindow.h"

#include <thread>

void RealWaylandWindow::SetUp() {
    if (!TSway::Installed())
        GTEST_SKIP() << "sway, grim, wtype or wl-clipboard not installed";
    sway_ = std::make_unique<TSway>(scale_, kAppId);
    ASSERT_FALSE(sway_->Socket().empty()) << "sway did not start: " << sway_->Stderr();
    // The seat has its pointer before the program starts: the moves of a pointer that
    // appears later could come before the program has bound it.
    pointer_ = std::make_unique<TVirtualPointer>(sway_->Socket(), sway_->LogicalWidth(),
                                                 sway_->LogicalHeight());
    ASSERT_FALSE(pointer_->Failed()) << "no virtual pointer";
    MoveAway();
}

std::unique_ptr<TChild>
RealWaylandWindow::Start(const std::optional<std::vector<std::string>>& env) {
    return std::make_unique<TChild>(std::vector<std::string>{OHMERLY_PROGRAM},
                                    env ? *env : sway_->ClientEnvironment());
}

std::optional<TPlace> RealWaylandWindow::StartAndFind() {
    program_ = Start();
    return Find();
}

// Gives up as soon as the program has ended, instead of waiting out the patience.
std::optional<TPlace> RealWaylandWindow::Find() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::optional<TPlace> place;
    while (!(place = sway_->WindowPlace(kAppId)) && !program_->Wait(10ms) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_TRUE(place) << "no window appeared; the program "
                       << (program_->Running() ? "still runs" : "ended") << " and wrote: \""
                       << program_->Stderr() << "\"";
    return place;
}

std::optional<TPlace> RealWaylandWindow::StartShown() {
    const std::optional<TPlace> place = StartAndFind();
    if (!place)
        return place;
    const TBitmap start = AsCaptured(HeadlessAt(scale_).Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, start, kPatience), start));
    return place;
}

// One wtype call for all the keys; -s gives its new keyboard time to appear before the
// first key.
void RealWaylandWindow::Type(const std::vector<std::string>& keys) {
    std::vector<std::string> argv{"wtype", "-s", "120"};
    for (const std::string& k : keys) {
        if (k.starts_with("ctrl+"))
            argv.insert(argv.end(), {"-M", "ctrl", "-k", k.substr(5), "-m", "ctrl"});
        else
            argv.insert(argv.end(), {"-k", k});
    }
    ASSERT_TRUE(sway_->Run(argv)) << "wtype failed";
}

void RealWaylandWindow::MoveTo(const TPlace& place, int x, int y) {
    pointer_->MoveTo(place.x + x, place.y + y);
}

void RealWaylandWindow::MoveAway() {
    pointer_->MoveTo(pointer_->Width() - 1, pointer_->Height() - 1);
}
