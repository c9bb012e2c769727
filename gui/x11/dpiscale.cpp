#include "gui/x11/dpiscale.h"

#include "gui/screen.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// The scale that resources of plain lines ask for: each "name: value" or blank, no name
// with a wildcard, a leading dot or a blank inside, no escape, comment or include anywhere,
// as xrdb and desktops write them. Only the names Xft.dpi and Xft.Dpi can then match, the
// first one before the second, the last line of each before earlier ones, as the resource
// manager has it. nullopt for anything else, which is left to the resource manager: its
// first database loads Xlib's locale tables, which start-up need not wait for otherwise.
std::optional<int> ScaleFromPlainResources(std::string_view resources) {
    if (resources.find_first_of("*?\\!#") != std::string_view::npos)
        return std::nullopt;
    std::optional<std::string_view> byName, byClass;
    while (!resources.empty()) {
        const auto end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = resources.substr(0, end);
        resources.remove_prefix(std::min(end + 1, resources.size()));
        if (Trimmed(line).empty())
            continue;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = Trimmed(line.substr(0, colon));
        if (name.empty() || name.front() == '.' || name.find_first_of(" \t") != name.npos)
            return std::nullopt;
        if (name == "Xft.dpi")
            byName = line.substr(colon + 1);
        else if (name == "Xft.Dpi")
            byClass = line.substr(colon + 1);
    }
    const std::optional<std::string_view> dpi = byName ? byName : byClass;
    return dpi ? ScaleFromDpi(*dpi) : 1;
}

} // namespace

int ScaleFromResources(const char* resources) {
    if (!resources)
        return 1;
    if (const std::optional<int> scale = ScaleFromPlainResources(resources))
        return *scale;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    int scale = 1;
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        scale = ScaleFromDpi(value.addr);
    XrmDestroyDatabase(db);
    return scale;
}

int ScaleFromDpi(std::string_view dpi) {
    dpi = Trimmed(dpi);
    if (dpi.empty())
        return 1;
    double value = 0;
    const auto [end, error] = std::from_chars(dpi.data(), dpi.data() + dpi.size(), value);
    if (error != std::errc{} || end != dpi.data() + dpi.size() || !std::isfinite(value))
        return 1;
    const double scale = std::floor(value / 96 + 0.5);
    return scale < 1 ? 1 : scale > kMaxDeviceScale ? kMaxDeviceScale : static_cast<int>(scale);
}
