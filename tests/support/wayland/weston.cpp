#include "tests/support/wayland/weston.h"

#include "tests/support/patience.h"
#include "tests/support/wayland/clientenvironment.h"

#include "gui/png.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

} // namespace

bool TWeston::Installed() {
    return !FindOnPath("weston").empty() && !FindOnPath("weston-screenshooter").empty();
}

TWeston::TWeston(int width, int height) {
    std::string folder = (fs::temp_directory_path() / "ohmerly-weston-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return;
    folder_ = folder;
    runtime_ = folder_ + "/run";
    fs::create_directory(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all);
    const std::string config = folder_ + "/weston.ini";
    std::ofstream(config) << "[core]\nidle-time=0\n[shell]\npanel-position=none\n"
                          << "animation=none\nstartup-animation=none\nfocus-animation=none\n";
    std::vector<std::string> env = EnvironmentWith("DISPLAY", std::nullopt);
    std::erase_if(env, [](const std::string& e) {
        return e.starts_with("WAYLAND_") || e.starts_with("XDG_RUNTIME_DIR=");
    });
    env.push_back("XDG_RUNTIME_DIR=" + runtime_);
    // --debug lets the screenshooter in.
    weston_ = std::make_unique<TChild>(
        std::vector<std::string>{FindOnPath("weston"), "--backend=headless-backend.so",
                                 "--use-pixman", "--width=" + std::to_string(width),
                                 "--height=" + std::to_string(height), "--socket=wayland-weston",
                                 "--config=" + config, "--debug"},
        env);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (weston_->Running() && std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(runtime_ + "/wayland-weston")) {
            socket_ = runtime_ + "/wayland-weston";
            return;
        }
        weston_->Wait(10ms);
    }
}

TWeston::~TWeston() {
    weston_.reset();
    if (!folder_.empty()) {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
}

std::vector<std::string> TWeston::ClientEnvironment() const {
    return CompositorClientEnvironment(runtime_, socket_);
}

// The screenshooter writes a file named for the time into its working folder: it runs in
// a folder of its own, through a shell.
TBitmap TWeston::Screenshot() const {
    const std::string shots = folder_ + "/shots";
    std::error_code error;
    fs::remove_all(shots, error);
    fs::create_directory(shots);
    TChild shooter({"/bin/sh", "-c", "cd \"$0\" && exec weston-screenshooter", shots},
                   ClientEnvironment());
    const std::optional<int> status = shooter.Wait(kPatience);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        return {};
    for (const auto& entry : fs::directory_iterator(shots, error))
        if (entry.path().extension() == ".png")
            return ReadPng(entry.path().string()).value_or(TBitmap());
    return {};
}
