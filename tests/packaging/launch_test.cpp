// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include "tests/packaging/desktopentry.h"
#include "tests/packaging/staging.h"

#include "tests/support/patience.h"
#include "tests/support/x11/child.h"
#include "tests/support/x11/xclient.h"
#include "tests/support/x11/xvfb.h"

#include <chrono>
#include <string>

namespace {

using Launch = StagedInstall;

// A launcher ties the window it started to the menu entry through StartupWMClass; when
// they differ, the window gets a task bar button and icon of its own and the launch
// feedback never ends.
TEST_F(Launch, InstalledProgramOpensTheWindowItsDesktopEntryNames) {
    if (!TXvfb::Installed())
        GTEST_SKIP() << "Xvfb not installed";
    TXvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    TXClient x(xvfb.Display());
    ASSERT_TRUE(x.Get()) << "cannot connect to Xvfb on " << xvfb.Display();

    const std::filesystem::path entry = Root() / kDesktopEntry;
    TChild program({(Root() / "usr/bin" / DesktopKey(entry, "Exec")).string()},
                   EnvironmentWith("DISPLAY", xvfb.Display()));
    const Window w = x.WaitForWindow("ohmerly", kPatience);
    ASSERT_NE(w, 0u) << "no window appeared; the program wrote: " << program.Stderr();

    const std::string names = x.TextProperty(w, "WM_CLASS", "STRING"); // "name\0Class\0"
    const std::string resClass = names.substr(names.find('\0') + 1);
    EXPECT_EQ(resClass.c_str(), DesktopKey(entry, "StartupWMClass"));
}

} // namespace
