// The real window where the font configuration answers otherwise than it did when the
// program was built: the first frame comes before the configuration has loaded, with the
// faces expected; once it has loaded, the window shows exactly what it shows where nothing
// was expected, keeping what the pointer did meanwhile.
#include "tests/e2e/realwindow.h"

#include "gui/png.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"
#include "tests/support/tempfolder.h"

#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace {

struct TFontChange {
    const char* name;
    const char* rules; // fontconfig elements after the system's configuration
};

void PrintTo(const TFontChange& c, std::ostream* os) {
    *os << c.name;
}

// A configuration in a folder of the test's own: the system's, then the case's rules, and
// for the program, a last file that is a pipe, so that its load waits until the test
// releases it. Its own font folder holds DejaVu Serif, which a case may rename as it is
// scanned; the scan's cache goes into the folder too.
class TFontChangeConfig {
  public:
    explicit TFontChangeConfig(const std::string& rules) {
        std::filesystem::create_directory(folder_.Path("fonts"));
        const auto serif = BestFontFileFor(FontConfig(), "DejaVu Serif");
        if (serif)
            std::filesystem::create_symlink(serif->Path, folder_.Path("fonts/serif.ttf"));
        mkfifo(Hold().c_str(), 0600);
        Write(Plain(), rules, "");
        Write(Held(), rules, "  <include>" + Hold() + "</include>\n");
    }

    // Without the pipe: what the tests' own processes load.
    std::string Plain() const { return folder_.Path("plain.conf"); }
    // With the pipe: what the program loads, once Release has been called.
    std::string Held() const { return folder_.Path("held.conf"); }

    // Lets the program's load go on; false if no program reads the pipe before `deadline`.
    bool Release(std::chrono::steady_clock::time_point deadline) const {
        for (;;) {
            const int fd = open(Hold().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                const std::string end = "<fontconfig/>\n";
                const bool written =
                    write(fd, end.data(), end.size()) == static_cast<ssize_t>(end.size());
                close(fd);
                return written;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(5ms);
        }
    }

  private:
    std::string Hold() const { return folder_.Path("hold.conf"); }

    void Write(const std::string& path, const std::string& rules, const std::string& last) const {
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                            << "  <cachedir>" << folder_.Path("cache") << "</cachedir>\n"
                            << "  <include>/etc/fonts/fonts.conf</include>\n"
                            << "  <dir>" << folder_.Path("fonts") << "</dir>\n"
                            << rules << last << "</fontconfig>\n";
    }

    TTempFolder folder_;
};

class RealWindowWithFontChange : public RealWindow,
                                 public ::testing::WithParamInterface<TFontChange> {
  protected:
    // The picture under `config` after a pointer move to (x, y), from a process of its own.
    TBitmap PictureUnder(const std::string& config, int x, int y) {
        const std::string out = folder_.Path("expected.png");
        TChild helper({OHMERLY_HEADLESS_PICTURE, out, std::to_string(x), std::to_string(y)},
                      EnvironmentWith("FONTCONFIG_FILE", config));
        const auto status = helper.Wait(kPatience);
        EXPECT_EQ(status, 0) << helper.Stderr();
        return ReadPng(out).value_or(TBitmap());
    }

    TTempFolder folder_;
};

} // namespace

TEST_P(RealWindowWithFontChange, DrawsTheExpectedFacesFirstAndThenTheConfigurationsKeepingState) {
    const TFontChangeConfig config(GetParam().rules);
    constexpr int x = 78, y = 147; // swatch 4 of the first-digit chart: a label above it
    const TBitmap after = PictureUnder(config.Plain(), x, y);
    ASSERT_FALSE(after.Empty());

    std::vector<std::string> env = EnvironmentWith("DISPLAY", xvfb_->Display());
    std::erase_if(env, [](const std::string& e) { return e.starts_with("FONTCONFIG_FILE="); });
    env.push_back("FONTCONFIG_FILE=" + config.Held());
    program_ = std::make_unique<TChild>(std::vector<std::string>{OHMERLY_PROGRAM}, env);
    const Window w = Find();
    ASSERT_NE(w, 0u);
    // The configuration cannot load until it is released: this frame did not wait for it.
    THeadlessWindow expected(TStartup{0, IsFontInstalled, CurrentYear()});
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, expected.Picture(), kPatience),
                            expected.Picture(), TestName() + ".first"));
    XTestFakeMotionEvent(x_->Get(), -1, 200 + x, 108 + y, 0);
    XSync(x_->Get(), False);
    expected.Move(x, y);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, expected.Picture(), kPatience),
                            expected.Picture(), TestName() + ".hovered"));
    ASSERT_NE(expected.Picture(), after) << "the configuration changes no pixel";

    ASSERT_TRUE(config.Release(std::chrono::steady_clock::now() + kPatience));
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, after, kPatience), after));
}

INSTANTIATE_TEST_SUITE_P(
    , RealWindowWithFontChange,
    ::testing::Values(
        // An alias of the user's: Arial, and the default face with it, is DejaVu Serif.
        TFontChange{"ArialIsAnotherFace",
                    "  <match target=\"pattern\">\n"
                    "    <test name=\"family\"><string>Arial</string></test>\n"
                    "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\">\n"
                    "      <string>DejaVu Serif</string></edit>\n"
                    "  </match>\n"},
        // Verdana installed: the banner's face changes.
        TFontChange{"VerdanaInstalled",
                    "  <match target=\"scan\">\n"
                    "    <test name=\"family\"><string>DejaVu Serif</string></test>\n"
                    "    <edit name=\"family\" mode=\"assign\" binding=\"same\">\n"
                    "      <string>Verdana</string></edit>\n"
                    "  </match>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed configuration of the user's: fontconfig falls back to its built-in one, and
// writes each of its complaints once.
TEST_F(RealWindow, WritesEachErrorOfAMalformedFontConfigurationOnce) {
    const TTempFolder folder;
    const std::string config = folder.Path("malformed.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>/usr/share/fonts\n";
    std::vector<std::string> env = EnvironmentWith("DISPLAY", xvfb_->Display());
    std::erase_if(env, [](const std::string& e) { return e.starts_with("FONTCONFIG_FILE="); });
    env.push_back("FONTCONFIG_FILE=" + config);
    program_ = std::make_unique<TChild>(std::vector<std::string>{OHMERLY_PROGRAM}, env);
    const Window w = Find();
    ASSERT_NE(w, 0u);
    // The configuration starts loading once the first frame has shown, so a close sent
    // before that would end the program before the file was read: wait for its complaint.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (program_->Stderr().find("Fontconfig error") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    x_->RequestClose(w);
    const auto status = program_->Wait(kPatience);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    const std::string written = program_->Stderr();
    EXPECT_NE(written.find("Fontconfig error"), std::string::npos) << "the file did not fail";
    std::istringstream lines(written);
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(seen.insert(line).second) << "written again: " << line;
}
