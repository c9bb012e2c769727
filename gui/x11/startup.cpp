/*
 * Carries a launcher's start-up id through the program's start. The id is taken from the
 * environment, set on the window before mapping, and sent back in a message once the first frame
 * is out. An empty id turns the last two steps into nothing.
 */
#include "gui/x11/startup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A value in double quotes, with its quotes and backslashes escaped.
std::string Quoted(const std::string& value) {
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string TakeStartupId() {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    // Copied before unsetenv, which may invalidate the pointer from getenv.
    std::string taken = id ? id : "";
    unsetenv("DESKTOP_STARTUP_ID");
    return taken;
}

void TagStartup(Display* d, Window w, const std::string& id) {
    if (id.empty())
        return;
    XChangeProperty(d, w, XInternAtom(d, "_NET_STARTUP_ID", False),
                    XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id.data()), static_cast<int>(id.size()));
}

// The message, with its closing NUL, goes in pieces of 20 bytes: the first of type
// _NET_STARTUP_INFO_BEGIN, the others _NET_STARTUP_INFO.
void EndStartup(Display* d, Window w, const std::string& id) {
    if (id.empty())
        return;
    const std::string message = "remove: ID=" + Quoted(id);
    const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
    const Window root = DefaultRootWindow(d);
    // Counts the closing NUL, which tells receivers that the message is complete. A 7-character id
    // without escapes makes 20 characters, so length is 21 and a second piece carries the NUL
    // alone.
    const std::size_t length = message.size() + 1;
    for (std::size_t at = 0; at < length; at += 20) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = at == 0 ? begin : more;
        e.xclient.format = 8;
        // The last piece may be shorter than 20 bytes; the zeroed event fills the rest.
        std::memcpy(e.xclient.data.b, message.c_str() + at, std::min<std::size_t>(20, length - at));
        XSendEvent(d, root, False, PropertyChangeMask, &e);
    }
}
