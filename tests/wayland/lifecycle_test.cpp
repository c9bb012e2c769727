// The program's life on Wayland: a compositor that dies takes the program with it, with
// one line and status 1, as does one that never answers at start-up; the host is the one
// the variables choose.
#include "tests/support/tempfolder.h"
#include "tests/wayland/mutecompositor.h"
#include "tests/wayland/realwaylandwindow.h"

#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The environment with `name` set to `value`, or removed when there is none.
std::vector<std::string> With(std::vector<std::string> env, const std::string& name,
                              const std::optional<std::string>& value) {
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
    if (value)
        env.push_back(name + "=" + *value);
    return env;
}

// Whether a socket's queue of connections not yet accepted has room for one more.
enum class TQueue { Room, Full };

// A socket that takes connections and never answers: the kernel completes each
// connection on its own, and nothing ever reads or writes it. With a full queue, as a
// compositor's that accepts none, a new connection has to wait.
class TSilentCompositor {
  public:
    explicit TSilentCompositor(TQueue queue = TQueue::Room)
        : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        const auto* a = reinterpret_cast<const sockaddr*>(&address);
        if (bind(fd_, a, sizeof address) != 0 || listen(fd_, queue == TQueue::Full ? 0 : 8) != 0) {
            path_.clear();
            return;
        }
        while (queue == TQueue::Full) {
            const int held = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (connect(held, a, sizeof address) != 0) {
                close(held);
                break;
            }
            held_.push_back(held);
        }
    }
    ~TSilentCompositor() {
        for (const int held : held_)
            close(held);
        close(fd_);
    }
    TSilentCompositor(const TSilentCompositor&) = delete;
    TSilentCompositor& operator=(const TSilentCompositor&) = delete;

    // Empty if the socket could not be made.
    const std::string& Path() const { return path_; }

  private:
    TTempFolder folder_;
    std::string path_ = folder_.Path("silent");
    int fd_;
    std::vector<int> held_; // the connections that fill the queue
};

testing::AssertionResult EndedWithStatusOne(TChild& program, const std::string& line) {
    const std::optional<int> status = program.Wait(kPatience);
    if (!status)
        return testing::AssertionFailure() << "still running";
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 1)
        return testing::AssertionFailure() << "wait status " << *status;
    if (program.Stderr() != line)
        return testing::AssertionFailure() << "wrote \"" << program.Stderr() << "\"";
    return testing::AssertionSuccess();
}

TEST_F(RealWaylandWindow, ACompositorThatDiesEndsTheProgramWithOneLine) {
    ASSERT_TRUE(StartShown());
    sway_->Kill();
    EXPECT_TRUE(
        EndedWithStatusOne(*program_, "ohmerly: lost the connection to the Wayland compositor\n"));
}

// With WAYLAND_DISPLAY set and no DISPLAY, and OHMERLY_BACKEND unset or "wayland", the
// window opens on the compositor.
TEST_F(RealWaylandWindow, OpensOnTheSessionsCompositorOrTheNamedOne) {
    for (const std::optional<std::string>& backend : {std::optional<std::string>(), {"wayland"}}) {
        program_ = Start(With(sway_->ClientEnvironment(), "OHMERLY_BACKEND", backend));
        ASSERT_TRUE(Find()) << backend.value_or("unset");
        program_->Stop(SIGTERM);
        const auto gone = std::chrono::steady_clock::now() + kPatience;
        while (sway_->WindowPlace(kAppId) && std::chrono::steady_clock::now() < gone) {
        }
    }
}

TEST_F(RealWaylandWindow, WhatFailsIsOneLineAndStatusOneWithoutFallback) {
    const std::vector<std::string> session = sway_->ClientEnvironment();
    const TSilentCompositor silent;
    ASSERT_FALSE(silent.Path().empty());
    const TSilentCompositor full(TQueue::Full);
    ASSERT_FALSE(full.Path().empty());
    const TMuteCompositor mute;
    ASSERT_FALSE(mute.Path().empty());
    const std::string named = sway_->Socket().substr(sway_->Socket().rfind('/') + 1);
    const struct {
        const char* name;
        std::vector<std::string> env;
        std::string line;
    } cases[] = {
        {"x11 named on a Wayland session", With(session, "OHMERLY_BACKEND", "x11"),
         "ohmerly: cannot open display: DISPLAY is not set\n"},
        {"wayland named, its compositor missing",
         With(With(session, "OHMERLY_BACKEND", "wayland"), "WAYLAND_DISPLAY", "/nonexistent"),
         "ohmerly: cannot connect to the Wayland compositor /nonexistent\n"},
        {"the session's compositor missing and no DISPLAY",
         With(session, "WAYLAND_DISPLAY", "/nonexistent"),
         "ohmerly: cannot connect to the Wayland compositor /nonexistent\n"},
        {"the session's compositor missing, then the X display",
         With(With(session, "WAYLAND_DISPLAY", "/nonexistent"), "DISPLAY", ":65000"),
         "ohmerly: cannot open display :65000\n"},
        {"its compositor silent", With(session, "WAYLAND_DISPLAY", silent.Path()),
         "ohmerly: the Wayland compositor " + silent.Path() + " did not answer within 4 seconds\n"},
        {"its compositor accepting no connection", With(session, "WAYLAND_DISPLAY", full.Path()),
         "ohmerly: the Wayland compositor " + full.Path() +
             " did not accept the connection within 4 seconds\n"},
        {"its compositor never configuring the window",
         With(session, "WAYLAND_DISPLAY", mute.Path()),
         "ohmerly: the Wayland compositor " + mute.Path() +
             " did not configure the window within 4 seconds\n"},
        {"no runtime folder", With(With(session, "WAYLAND_DISPLAY", named), "XDG_RUNTIME_DIR", {}),
         "ohmerly: cannot connect to the Wayland compositor " + named +
             ": XDG_RUNTIME_DIR is not set\n"},
        {"no runtime folder, then the X display",
         With(With(With(session, "WAYLAND_DISPLAY", named), "XDG_RUNTIME_DIR", {}), "DISPLAY",
              ":65000"),
         "ohmerly: cannot open display :65000\n"},
        {"unknown", With(session, "OHMERLY_BACKEND", "gtk"),
         "ohmerly: OHMERLY_BACKEND=\"gtk\" names no host; use wayland or x11\n"},
    };
    for (const auto& c : cases) {
        TChild program({OHMERLY_PROGRAM}, c.env);
        EXPECT_TRUE(EndedWithStatusOne(program, c.line)) << c.name;
    }
    EXPECT_FALSE(sway_->WindowPlace(kAppId));
}

// A program whose Wayland module is missing says so in one line; it starts on X11 instead
// only where the session has a display too.
TEST_F(RealWaylandWindow, AMissingModuleIsOneLineAndStatusOne) {
    const std::filesystem::path bin = sway_->RuntimeDir() + "/../bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(OHMERLY_PROGRAM, bin / "ohmerly");
    TChild program({(bin / "ohmerly").string()},
                   With(sway_->ClientEnvironment(), "OHMERLY_BACKEND", "wayland"));
    const std::optional<int> status = program.Wait(kPatience);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    const std::string line = program.Stderr();
    EXPECT_TRUE(line.starts_with("ohmerly: cannot load the Wayland host: ") &&
                line.find('\n') == line.size() - 1)
        << line;
}

} // namespace
