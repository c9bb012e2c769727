#include "gui/x11/connection.h"

#include "gui/programname.h"
#include "gui/x11/answerlimit.h"
#include "gui/x11/dpiscale.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <csignal>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Xlib calls this when the connection breaks: the server died or dropped us. Nothing can
// be shown any more, so end at once rather than unwind through Xlib's broken state.
int LostConnection(Display*) {
    const std::string line = std::string(ProgramName) + ": lost the connection to the X server\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

// Any other error means the server refused a request: it ran out of memory, or the program
// asked for something wrong. Either way the window can no longer show what it should, so
// the program ends with one line, at once, as for a lost connection. (Xlib's default
// handler would print five lines and call exit(), whose clean-up then runs inside Xlib
// and beside the thread that loads the fonts.)
int RefusedRequest(Display* d, XErrorEvent* e) {
    char error[128] = "";
    XGetErrorText(d, e->error_code, error, sizeof error);
    const std::string code = std::to_string(e->request_code);
    char request[128] = "";
    XGetErrorDatabaseText(d, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
    const std::string line = std::string(ProgramName) + ": the X server refused request " +
                             request + ": " + error + "\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

// Another client can destroy the window at any moment, and what was sent for it before the
// news arrived then fails. Those failures are expected: the DestroyNotify that follows ends
// the program. Any other error is fatal.
int IgnoreGoneWindow(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable)
        return 0;
    return RefusedRequest(d, e);
}

std::string OpenFailure() {
    const char* name = XDisplayName(nullptr);
    if (*name == '\0')
        return "cannot open display: DISPLAY is not set";
    return std::string("cannot open display ") + name;
}

} // namespace

TX11Connection::TX11Connection() {
    // Connecting and the round trips below wait for the server's answers.
    const TX11AnswerLimit limit(std::string(ProgramName) + ": the X display " +
                                XDisplayName(nullptr) + " did not answer within " +
                                std::to_string(TX11AnswerLimit::kLimit.count()) + " seconds\n");
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = OpenFailure();
        return;
    }
    // A write to a server that has gone away must take Xlib's lost-connection path, not
    // kill the process silently; the program has no other pipe or socket to care about.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(LostConnection);
    XSetErrorHandler(IgnoreGoneWindow);
    const std::optional<TX11PixelFormat> format = DefaultVisualFormat();
    if (!format) {
        error_ = "the display's default visual is not TrueColor";
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    pixels_.emplace(*format);
    // In the order of TX11Atoms' members.
    // In the order of TX11Atoms' members.
    const char* names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "_NET_WM_ICON",
                           "_NET_WM_PID",  "UTF8_STRING",      "XdndAware",    "XdndEnter",
                           "XdndPosition", "XdndStatus",       "XdndLeave",    "XdndDrop",
                           "XdndFinished", "XdndSelection",    "XdndTypeList", "XdndActionCopy"};
    Atom a[std::size(names)];
    XInternAtoms(display_, const_cast<char**>(names), std::size(names), False, a);
    atoms_ = {a[0], a[1], a[2],  a[3],  a[4],  a[5],  a[6],  a[7],
              a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15]};
    // Xlib read the root window's RESOURCE_MANAGER property while connecting.
    scale_ = ScaleFromResources(XResourceManagerString(display_));
}

TX11Connection::~TX11Connection() {
    if (display_)
        XCloseDisplay(display_);
}

std::optional<TX11PixelFormat> TX11Connection::DefaultVisualFormat() const {
    const int screen = DefaultScreen(display_);
    const Visual* visual = DefaultVisual(display_, screen);
    if (visual->c_class != TrueColor)
        return std::nullopt;
    TX11PixelFormat f{static_cast<std::uint32_t>(visual->red_mask),
                      static_cast<std::uint32_t>(visual->green_mask),
                      static_cast<std::uint32_t>(visual->blue_mask), DefaultDepth(display_, screen),
                      0};
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display_, &count);
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == f.Depth && formats[i].bits_per_pixel % 8 == 0)
            f.BytesPerPixel = formats[i].bits_per_pixel / 8;
    XFree(formats);
    if (!IsConvertible(f))
        return std::nullopt;
    return f;
}

int TX11Connection::CurrentDeviceScale() const {
    Display* d = display_;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* text = nullptr;
    // The whole property, however long: the length is counted in 32-bit units.
    if (XGetWindowProperty(d, DefaultRootWindow(d), XA_RESOURCE_MANAGER, 0, 0x1FFFFFFF, False,
                           XA_STRING, &type, &format, &count, &after, &text) != Success)
        return 1;
    const int scale =
        type == XA_STRING && format == 8 ? ScaleFromResources(reinterpret_cast<char*>(text)) : 1;
    if (text)
        XFree(text);
    return scale;
}
