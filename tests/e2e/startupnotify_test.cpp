// Start-up notification on X11: the launcher's id from DESKTOP_STARTUP_ID is on the window
// as _NET_STARTUP_ID, and once the window shows its first frame the launcher hears
// "remove" for it on the root window; without an id there is neither.
#include "tests/e2e/realwindow.h"

#include <X11/Xlib.h>

#include <optional>

namespace {

// The startup-notification messages that reach the root window until `until`, each put
// together from its pieces.
std::vector<std::string> StartupMessages(Display* d, std::chrono::steady_clock::time_point until) {
    const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
    std::vector<std::string> messages;
    std::string message;
    while (std::chrono::steady_clock::now() < until) {
        if (XPending(d) == 0) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage || e.xclient.format != 8)
            continue;
        if (e.xclient.message_type == begin)
            message.clear();
        else if (e.xclient.message_type != more)
            continue;
        const std::string piece(e.xclient.data.b, 20);
        message += piece.substr(0, piece.find('\0'));
        if (piece.find('\0') != std::string::npos) {
            messages.push_back(message);
            message.clear();
            return messages;
        }
    }
    return messages;
}

struct TStartupLaunch {
    const char* name;
    std::optional<std::string> id;
    std::vector<std::string> messages;
};

void PrintTo(const TStartupLaunch& l, std::ostream* os) {
    *os << l.name;
}

class RealStartup : public RealWindow, public ::testing::WithParamInterface<TStartupLaunch> {};

TEST_P(RealStartup, TheWindowCarriesTheIdAndTheLauncherHearsTheEnd) {
    Display* listener = XOpenDisplay(xvfb_->Display().c_str());
    ASSERT_TRUE(listener);
    XSelectInput(listener, DefaultRootWindow(listener), PropertyChangeMask);
    XSync(listener, False);
    std::vector<std::string> env = EnvironmentWith("DISPLAY", xvfb_->Display());
    std::erase_if(env, [](const std::string& e) { return e.starts_with("DESKTOP_STARTUP_ID="); });
    if (GetParam().id)
        env.push_back("DESKTOP_STARTUP_ID=" + *GetParam().id);
    program_ = std::make_unique<TChild>(std::vector<std::string>{OHMERLY_PROGRAM}, env);
    const Window w = Find();
    ASSERT_NE(w, 0u);
    const TBitmap start = StartupPicture(0);
    ASSERT_TRUE(SamePicture(x_->WaitForPicture(w, start, kPatience), start));
    EXPECT_EQ(x_->TextProperty(w, "_NET_STARTUP_ID", "UTF8_STRING"), GetParam().id.value_or(""));
    const auto until =
        std::chrono::steady_clock::now() + (GetParam().messages.empty() ? 500ms : kPatience);
    EXPECT_EQ(StartupMessages(listener, until), GetParam().messages);
    XCloseDisplay(listener);
}

INSTANTIATE_TEST_SUITE_P(
    , RealStartup,
    ::testing::Values(TStartupLaunch{"WithAnId",
                                     "menu-1234-host-ohmerly-0_TIME42",
                                     {"remove: ID=\"menu-1234-host-ohmerly-0_TIME42\""}},
                      TStartupLaunch{"WithQuotesAndBackslashes",
                                     "a \"b\" \\c",
                                     {"remove: ID=\"a \\\"b\\\" \\\\c\""}},
                      TStartupLaunch{"WithoutAnId", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
