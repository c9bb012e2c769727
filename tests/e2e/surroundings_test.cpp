// The real program in surroundings that a shell would not give it: standard descriptors
// left closed, started without even its own name.
#include "tests/e2e/realwindow.h"
#include "tests/support/tempfolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// A font configuration of the user's that fontconfig warns about on standard error: the
// system's own, and an element it does not know. One file for each test process: the
// cases run in parallel, and one rewriting the file while another's program reads it
// would leave that program a broken configuration, with an error in place of the warning.
std::string WarningFontConfig() {
    std::string path = ProcessTempFolder().Path("warning-fonts.conf");
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <include>/etc/fonts/fonts.conf</include>\n"
                           "  <no-such-element/>\n"
                           "</fontconfig>\n";
    return path;
}

struct TClosed {
    const char* name;
    std::vector<int> fds;
};

void PrintTo(const TClosed& c, std::ostream* os) {
    *os << c.name;
}

class RealWindowWithClosed : public RealWindow, public ::testing::WithParamInterface<TClosed> {};

} // namespace

// With standard error closed the X connection used to take descriptor 2, and the warning
// went into it: a hang in most runs, so each case runs a few times. A window that shows its
// picture and closes cleanly proves the connection was never written to by anyone else.
TEST_P(RealWindowWithClosed, OpensTheWindowAndKeepsWarningsOffTheConnection) {
    std::vector<std::string> env = EnvironmentWith("DISPLAY", xvfb_->Display());
    std::erase_if(env, [](const std::string& e) { return e.starts_with("FONTCONFIG_FILE="); });
    const std::string config = WarningFontConfig();
    env.push_back("FONTCONFIG_FILE=" + config);
    const TBitmap picture = StartupPicture(0);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        program_ = std::make_unique<TChild>(
            OHMERLY_PROGRAM, std::vector<std::string>{OHMERLY_PROGRAM}, env, GetParam().fds);
        const Window w = Find();
        ASSERT_NE(w, 0u);
        ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, picture, kPatience), picture));
        x_->RequestClose(w);
        const auto status = program_->Wait(kPatience);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        // Where standard error is open, the warning is there: the configuration did warn.
        const std::vector<int>& closed = GetParam().fds;
        if (std::find(closed.begin(), closed.end(), 2) == closed.end()) {
            EXPECT_NE(program_->Stderr().find("Fontconfig warning"), std::string::npos);
        }
    }
    std::remove(config.c_str());
}

INSTANTIATE_TEST_SUITE_P(, RealWindowWithClosed,
                         ::testing::Values(TClosed{"Input", {0}}, TClosed{"Output", {1}},
                                           TClosed{"Error", {2}}, TClosed{"All", {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealWindow, StartedWithoutItsNameDrawsTheBanner) {
    program_ =
        std::make_unique<TChild>(OHMERLY_PROGRAM, std::vector<std::string>{},
                                 EnvironmentWith("DISPLAY", xvfb_->Display()), std::vector<int>{});
    const Window w = Find();
    ASSERT_NE(w, 0u);
    const TBitmap expected = StartupPicture(0);
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

TEST(WithoutItsName, TheErrorLineStillNamesTheProgram) {
    TChild program(OHMERLY_PROGRAM, {}, EnvironmentWith("DISPLAY", std::nullopt), {});
    const auto status = program.Wait(kPatience);
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(program.Stderr(), "ohmerly: cannot open display: DISPLAY is not set\n");
}
