/*
 * Finds a host in two steps. ChooseHosts only decides: it reads variables through the function it
 * is given and returns candidate kinds or an error, opening nothing. OpenChosenHost then makes
 * each candidate in turn and keeps the first whose Open succeeds. A module that fails to load
 * becomes a host that refuses to open, so it takes the same path as a display that cannot be
 * reached.
 */
#include "gui/hostchoice/hostchoice.h"

#include "gui/wayland/host.h"
#include "gui/x11/host.h"
#include "module/loader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

struct THostName {
    THostKind Kind;
    std::string_view Name;
};

constexpr std::array<THostName, 2> kHostNames{
    {{THostKind::Wayland, "wayland"}, {THostKind::X11, "x11"}}};

#ifdef OHMERLY_WAYLAND_MODULE
constexpr std::array kBuilt{THostKind::Wayland, THostKind::X11};
#else
constexpr std::array kBuilt{THostKind::X11};
#endif

// A variable set to the empty string counts as not set.
bool IsSet(const std::function<const char*(const char*)>& environment, const char* name) {
    const char* value = environment(name);
    return value && *value;
}

// The hosts the session offers, in the order they are tried.
std::vector<THostKind> SessionHosts(const std::function<const char*(const char*)>& environment,
                                    std::span<const THostKind> built) {
    const bool wayland =
        std::find(built.begin(), built.end(), THostKind::Wayland) != built.end() &&
        (IsSet(environment, "WAYLAND_DISPLAY") || IsSet(environment, "WAYLAND_SOCKET"));
    if (!wayland)
        return {THostKind::X11};
    // With WAYLAND_DISPLAY and DISPLAY both set, X11 is the fallback; with WAYLAND_DISPLAY alone
    // it is not tried, so the Wayland host's own error is the one reported.
    if (IsSet(environment, "DISPLAY"))
        return {THostKind::Wayland, THostKind::X11};
    return {THostKind::Wayland};
}

// The variable's value as an error line can show it: at most 32 characters, each byte that
// is not printable ASCII as \xNN.
std::string Shown(std::string_view value) {
    std::string shown;
    for (unsigned char c : value.substr(0, 32)) {
        // The backslash and the quote are escaped too, because the error line puts the value
        // between quotes and a backslash begins an escape.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            // Room for a backslash, an x, two hex digits and the terminating null; c is unsigned,
            // so two digits are enough. A tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return value.size() > 32 ? shown + "..." : shown;
}

std::string NamesOf(std::span<const THostKind> built) {
    std::string names;
    for (const THostName& h : kHostNames)
        if (std::find(built.begin(), built.end(), h.Kind) != built.end())
            names += (names.empty() ? "" : " or ") + std::string(h.Name);
    return names;
}

// A host whose module could not be loaded: it never connects, and says why.
class TUnloadedHost final : public THost {
  public:
    explicit TUnloadedHost(std::string error) : error_(std::move(error)) {}
    bool Open() override { return false; }
    const std::string& Error() const override { return error_; }
    int DeviceScale() const override { return 1; }
    int Run(TApplication&, TForm&) override { return 1; }

  private:
    std::string error_;
};

// The Wayland host lives in a module of its own, loaded only when it is chosen: its
// libraries then cost a start on X11 nothing.
[[maybe_unused]] std::unique_ptr<THost> LoadHost(const char* module, const char* entry) {
    std::string error;
    if (auto* make = LoadModuleFunction<THost*()>(module, entry, error))
        return std::unique_ptr<THost>(make());
    // Returning a host instead of null lets OpenChosenHost report the loader's reason and go on to
    // X11 when that is a candidate too.
    return std::make_unique<TUnloadedHost>("cannot load the Wayland host: " + error);
}

std::unique_ptr<THost> MakeHost(THostKind kind) {
    switch (kind) {
    case THostKind::X11:
        return MakeX11Host();
    case THostKind::Wayland:
#ifdef OHMERLY_WAYLAND_MODULE
        return LoadHost(OHMERLY_WAYLAND_MODULE, kWaylandHostEntry);
#else
        break;
#endif
    }
    return nullptr;
}

} // namespace

THostChoice ChooseHosts(const std::function<const char*(const char*)>& environment,
                        std::span<const THostKind> built) {
    const char* named = environment("OHMERLY_BACKEND");
    if (!named || *named == '\0')
        return {SessionHosts(environment, built), {}};
    for (const THostName& h : kHostNames) {
        // The match is exact, case included: "X11" is an unknown name and ends in the error below
        // the loop.
        if (h.Name != named)
            continue;
        if (std::find(built.begin(), built.end(), h.Kind) == built.end())
            return {{}, "OHMERLY_BACKEND=" + std::string(h.Name) + ": this build has no such host"};
        return {{h.Kind}, {}};
    }
    return {{}, "OHMERLY_BACKEND=\"" + Shown(named) + "\" names no host; use " + NamesOf(built)};
}

std::unique_ptr<THost> OpenChosenHost(std::string& error) {
    const THostChoice choice =
        ChooseHosts([](const char* name) { return std::getenv(name); }, kBuilt);
    error = choice.Error;
    for (THostKind kind : choice.Candidates) {
        std::unique_ptr<THost> host = MakeHost(kind);
        if (host->Open())
            return host;
        // Copied before the failed host is destroyed at the end of this pass. The text stays when
        // a later candidate connects, so success shows in the returned pointer, not in an empty
        // error.
        error = host->Error();
    }
    return nullptr;
}
