#include "tests/support/wayland/sway.h"

#include "tests/support/patience.h"
#include "tests/support/wayland/clientenvironment.h"
#include "tests/support/wayland/ppm.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The unprivileged user that sway runs as.
constexpr unsigned kNobody = 65534;

std::string MakeFolder() {
    std::string path = (fs::temp_directory_path() / "ohmerly-sway-XXXXXX").string();
    return mkdtemp(path.data()) ? path : std::string();
}

void GiveToNobody(const std::string& path, fs::perms perms) {
    fs::permissions(path, perms);
    if (chown(path.c_str(), kNobody, kNobody) != 0)
        return;
}

// The first file in `folder` whose name begins with `prefix` and ends with `suffix`.
std::string FindIn(const std::string& folder, const std::string& prefix,
                   const std::string& suffix) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix))
            return entry.path().string();
    }
    return {};
}

// The number after `"key": ` in `text`; nothing if the key is not there.
std::optional<int> NumberAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\"" + key + "\": ");
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str() + at + key.size() + 4);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

bool TSway::Installed() {
    for (const char* p : {"sway", "swaymsg", "setpriv", "grim", "wtype", "wl-paste"})
        if (FindOnPath(p).empty())
            return false;
    return true;
}

TSway::TSway(int scale, const std::string& appId) : scale_(scale), folder_(MakeFolder()) {
    if (folder_.empty())
        return;
    runtime_ = folder_ + "/run";
    const std::string home = folder_ + "/home";
    fs::create_directory(runtime_);
    fs::create_directory(home);
    GiveToNobody(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    GiveToNobody(runtime_, fs::perms::owner_all);
    GiveToNobody(home, fs::perms::owner_all);
    const std::string config = folder_ + "/config";
    std::ofstream(config) << "xwayland disable\n"
                          << "output HEADLESS-1 mode 1280x1024 position 0 0 scale " << scale
                          << "\ndefault_border none\ndefault_floating_border none\n"
                          << "focus_follows_mouse no\n"
                          << "for_window [app_id=\"" << appId << "\"] floating enable\n";
    fs::permissions(config, fs::perms::owner_all | fs::perms::others_read);
    const std::vector<std::string> env{
        "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
        "HOME=" + home,
        "XDG_RUNTIME_DIR=" + runtime_,
        "WLR_BACKENDS=headless",
        "WLR_RENDERER=pixman",
        "WLR_LIBINPUT_NO_DEVICES=1",
        "WLR_HEADLESS_OUTPUTS=1"};
    sway_ = std::make_unique<TChild>(
        std::vector<std::string>{FindOnPath("setpriv"), "--reuid=65534", "--regid=65534",
                                 "--clear-groups", "--pdeathsig", "SIGKILL", "--",
                                 FindOnPath("sway"), "-c", config},
        env);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (sway_->Running() && std::chrono::steady_clock::now() < deadline) {
        sway_->Wait(10ms);
        // The socket is named as its lock file, without ".lock".
        std::string socket = FindIn(runtime_, "wayland-", ".lock");
        socket = socket.substr(0, socket.size() - std::min<std::size_t>(socket.size(), 5));
        if (!socket.empty() && !fs::exists(socket))
            socket.clear();
        ipc_ = FindIn(runtime_, "sway-ipc.", ".sock");
        if (!socket.empty() && !ipc_.empty() && Message({"-t", "get_version"})) {
            socket_ = socket;
            return;
        }
    }
}

TSway::~TSway() {
    sway_.reset();
    if (!folder_.empty()) {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
}

void TSway::Kill() {
    if (sway_)
        sway_->Stop(SIGKILL);
}

std::vector<std::string> TSway::ClientEnvironment() const {
    return CompositorClientEnvironment(runtime_, socket_);
}

// The program's standard output goes to a file of the test's folder, through a shell.
std::optional<std::string> TSway::Run(const std::vector<std::string>& argv) const {
    static int runs = 0;
    const std::string out = folder_ + "/out" + std::to_string(++runs);
    std::vector<std::string> shell{"/bin/sh", "-c", "exec \"$@\" > \"$0\"", out};
    shell.insert(shell.end(), argv.begin(), argv.end());
    TChild child(shell, ClientEnvironment());
    const std::optional<int> status = child.Wait(kPatience);
    std::string text = Slurp(out);
    std::error_code error;
    fs::remove(out, error);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        return std::nullopt;
    return text;
}

std::optional<std::string> TSway::Message(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"swaymsg", "-s", ipc_};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

// The tree lists each window's own "rect" before its "app_id" (the other rectangles have
// longer keys), so the last "rect" before the id is the window's.
std::optional<TPlace> TSway::WindowPlace(const std::string& appId) const {
    const std::optional<std::string> tree = Message({"-t", "get_tree"});
    if (!tree)
        return std::nullopt;
    const std::size_t id = tree->find("\"app_id\": \"" + appId + "\"");
    if (id == std::string::npos)
        return std::nullopt;
    const std::size_t rect = tree->rfind("\"rect\": {", id);
    if (rect == std::string::npos)
        return std::nullopt;
    const std::string part = tree->substr(rect, tree->find('}', rect) - rect);
    const auto x = NumberAfter(part, "x"), y = NumberAfter(part, "y");
    const auto width = NumberAfter(part, "width"), height = NumberAfter(part, "height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    return TPlace{*x, *y, *width, *height};
}

TBitmap TSway::Capture(const TPlace& p) const {
    const std::string geometry = std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                                 std::to_string(p.width) + "x" + std::to_string(p.height);
    const std::optional<std::string> ppm = Run({"grim", "-t", "ppm", "-g", geometry, "-"});
    return ppm ? PictureFromPpm(*ppm) : TBitmap();
}

TBitmap TSway::WaitForPicture(const TPlace& place, const TBitmap& expected,
                              std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    TBitmap shown = Capture(place);
    while (shown != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        shown = Capture(place);
    }
    return shown;
}
