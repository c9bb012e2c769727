// The launcher's start-up token on Wayland is taken once: XDG_ACTIVATION_TOKEN is cleared,
// also where the compositor offers no activation or the token is empty.
#include "gui/wayland/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(StartupToken, IsClearedOnceTaken) {
    for (const char* token : {"launch-42", ""}) {
        setenv("XDG_ACTIVATION_TOKEN", token, 1);
        ActivateWithStartupToken(nullptr, nullptr);
        EXPECT_EQ(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr) << "\"" << token << "\"";
    }
}

} // namespace
