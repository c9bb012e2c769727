#include "realwindow.h"

#include "font.h"
#include "pngfile.h"

#include <ctime>

namespace {

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::string PictureFile(const char* kind) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name + "." + kind + ".png";
}

} // namespace

THeadlessWindow::THeadlessWindow(int paramCount)
    : fm_(app_.CreateForm<TfmRes>(TStartup{paramCount, IsFontInstalled, CurrentYear()})) {
    app_.Run(); // without a host: shows and composes the form
}

void THeadlessWindow::Move(int x, int y) {
    fm_.MouseMove(x, y);
    fm_.Update();
}

void THeadlessWindow::Press(int x, int y) {
    fm_.MouseDown(x, y);
    fm_.Update();
}

void THeadlessWindow::Release(int x, int y) {
    fm_.MouseUp(x, y);
    fm_.Update();
}

TBitmap Crop(const TBitmap& b, const TRect& r) {
    TBitmap out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            out.SetPixel(x, y, b.Pixel(r.Left + x, r.Top + y));
    return out;
}

::testing::AssertionResult SamePicture(const TBitmap& shown, const TBitmap& expected) {
    if (shown == expected)
        return ::testing::AssertionSuccess();
    WritePng(shown, PictureFile("shown"));
    WritePng(expected, PictureFile("expected"));
    return ::testing::AssertionFailure()
           << "the window shows " << shown.Width() << " x " << shown.Height()
           << " pixels unlike the expected " << expected.Width() << " x " << expected.Height()
           << "; see " << PictureFile("shown") << " and " << PictureFile("expected");
}

void RealWindow::SetUp() {
    if (!TXvfb::Installed())
        GTEST_SKIP() << "Xvfb not installed";
    xvfb_ = std::make_unique<TXvfb>();
    ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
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
    const Window w = x_->WaitForWindow("ohmerly", kPatience);
    EXPECT_NE(w, 0u) << "no window appeared; the program wrote: " << program_->Stderr();
    return w;
}
