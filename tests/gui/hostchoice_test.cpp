// Which host the program tries: OHMERLY_BACKEND names one, or the session decides.
#include "gui/hostchoice/hostchoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(HostChoice, TheVariableNamesTheOneHostOrTheSessionDecides) {
    const std::vector<THostKind> x11{THostKind::X11};
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<THostKind> candidates;
        std::string error;
    } cases[] = {
        {"nothing set: X11 says what is missing", {}, x11, ""},
        {"a display", {{"DISPLAY", ":0"}}, x11, ""},
        {"named", {{"OHMERLY_BACKEND", "x11"}, {"DISPLAY", ":0"}}, x11, ""},
        {"set but empty", {{"OHMERLY_BACKEND", ""}}, x11, ""},
        {"a host of other builds",
         {{"OHMERLY_BACKEND", "wayland"}},
         {},
         "OHMERLY_BACKEND=wayland: this build has no such host"},
        {"a Wayland session where only X11 is built", {{"WAYLAND_DISPLAY", "wayland-0"}}, x11, ""},
        {"unknown",
         {{"OHMERLY_BACKEND", "X11"}},
         {},
         "OHMERLY_BACKEND=\"X11\" names no host; use x11"},
        {"unknown, escaped", {{"OHMERLY_BACKEND", "x\x1b[2J"}}, {}, "\"x\\x1B[2J\""},
    };
    for (const auto& c : cases) {
        const THostChoice choice = ChooseHosts(
            [&](const char* name) {
                const auto it = c.environment.find(name);
                return it == c.environment.end() ? nullptr : it->second.c_str();
            },
            x11);
        EXPECT_EQ(choice.Candidates, c.candidates) << c.name;
        EXPECT_EQ(choice.Candidates.empty(), !choice.Error.empty()) << c.name;
        EXPECT_NE(choice.Error.find(c.error), std::string::npos) << c.name << ": " << choice.Error;
    }
}

// With both hosts built: Wayland where the session offers it, X11 after it where the
// session offers that too.
TEST(HostChoice, AWaylandSessionTriesWaylandFirst) {
    const std::vector<THostKind> both{THostKind::Wayland, THostKind::X11};
    const std::vector<THostKind> wayland{THostKind::Wayland};
    const std::vector<THostKind> x11{THostKind::X11};
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<THostKind> candidates;
        std::string error;
    } cases[] = {
        {"nothing set: X11 says what is missing", {}, x11, ""},
        {"only a display", {{"DISPLAY", ":0"}}, x11, ""},
        {"only a compositor", {{"WAYLAND_DISPLAY", "wayland-0"}}, wayland, ""},
        {"a socket handed over", {{"WAYLAND_SOCKET", "3"}}, wayland, ""},
        {"an empty compositor name", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, x11, ""},
        {"both", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, both, ""},
        {"wayland named", {{"OHMERLY_BACKEND", "wayland"}, {"DISPLAY", ":0"}}, wayland, ""},
        {"x11 named in a Wayland session",
         {{"OHMERLY_BACKEND", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         x11,
         ""},
        {"unknown", {{"OHMERLY_BACKEND", "gtk"}}, {}, "names no host; use wayland or x11"},
    };
    for (const auto& c : cases) {
        const THostChoice choice = ChooseHosts(
            [&](const char* name) {
                const auto it = c.environment.find(name);
                return it == c.environment.end() ? nullptr : it->second.c_str();
            },
            both);
        EXPECT_EQ(choice.Candidates, c.candidates) << c.name;
        EXPECT_NE(choice.Error.find(c.error), std::string::npos) << c.name << ": " << choice.Error;
    }
}

TEST(HostChoice, AKnownHostThatIsNotBuiltIsAnError) {
    const THostChoice choice = ChooseHosts(
        [](const char* name) { return std::string(name) == "OHMERLY_BACKEND" ? "x11" : nullptr; },
        {});
    EXPECT_TRUE(choice.Candidates.empty());
    EXPECT_EQ(choice.Error, "OHMERLY_BACKEND=x11: this build has no such host");
}

} // namespace
