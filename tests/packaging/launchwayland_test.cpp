// The installed program on Wayland: it loads the Wayland host from where the package puts
// it, and its window's app id is the one the desktop entry is named by, so that docks and
// the desktop show the entry's name and icon for it.
#include "tests/packaging/desktopentry.h"
#include "tests/packaging/staging.h"

#include "tests/support/patience.h"
#include "tests/support/wayland/sway.h"

#include <chrono>
#include <string>

namespace {

using Launch = StagedInstall;

TEST_F(Launch, InstalledProgramOpensOnWaylandWithTheDesktopEntrysAppId) {
    if (!TSway::Installed())
        GTEST_SKIP() << "sway not installed";
    TSway sway(1, kAppId);
    ASSERT_FALSE(sway.Socket().empty()) << "sway did not start: " << sway.Stderr();
    const std::filesystem::path entry = Root() / kDesktopEntry;
    ASSERT_EQ(entry.stem().string(), kAppId);
    TChild program({(Root() / "usr/bin" / DesktopKey(entry, "Exec")).string()},
                   sway.ClientEnvironment());
    std::optional<TPlace> place;
    for (const auto until = std::chrono::steady_clock::now() + kPatience;
         !place && program.Running() && std::chrono::steady_clock::now() < until;)
        place = sway.WindowPlace(kAppId);
    EXPECT_TRUE(place) << "no window with the app id " << kAppId
                       << " appeared; the program wrote: " << program.Stderr();
}

} // namespace
