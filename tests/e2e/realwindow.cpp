#include "tests/e2e/realwindow.h"

void RealWindow::SetUp() {
    if (!TXvfb::Installed())
        GTEST_SKIP() << "Xvfb not installed";
    xvfb_ = std::make_unique<TXvfb>(depth_, screenWidth_, screenHeight_);
    ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start: " << xvfb_->Stderr();
    x_ = std::make_unique<TXClient>(xvfb_->Display());
    ASSERT_TRUE(x_->Get()) << "cannot connect to Xvfb on " << xvfb_->Display();
}

std::unique_ptr<TChild> RealWindow::Start(const std::vector<std::string>& params) {
    std::vector<std::string> argv{OHMERLY_PROGRAM};
    argv.insert(argv.end(), params.begin(), params.end());
    return std::make_unique<TChild>(argv, EnvironmentWith("DISPLAY", xvfb_->Display()));
}

Window RealWindow::StartAndFind(const std::vector<std::string>& params) {
    program_ = Start(params);
    return Find();
}

// Gives up as soon as the program has ended, instead of waiting out the patience.
Window RealWindow::Find() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    Window w = 0;
    while (!(w = x_->WaitForWindow("ohmerly", 20ms)) && !program_->Wait(0ms) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_NE(w, 0u) << "no window appeared; the program "
                     << (program_->Running() ? "still runs" : "ended") << " and wrote: \""
                     << program_->Stderr() << "\"";
    return w;
}

Window RealWindow::StartFocused() {
    const Window w = StartAndFind();
    if (!w)
        return 0;
    const TBitmap start = StartupPicture(0);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, start, kPatience), start));
    XSetInputFocus(x_->Get(), w, RevertToParent, CurrentTime);
    XSync(x_->Get(), False);
    return w;
}
