#include "gui/x11/toplevel.h"

#include "gui/application.h"
#include "gui/x11/startup.h"
#include "gui/x11/wmicon.h"
#include "model/cp1252.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cctype>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Xlib takes the items of a 32-bit property as longs, whatever the size of a long.
void SetCardinals(Display* d, Window w, Atom property, Atom type,
                  const std::vector<unsigned long>& items) {
    XChangeProperty(d, w, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()),
                    static_cast<int>(items.size()));
}

// The asked position and size, and the form's size as the least.
XSizeHints SizeHints(const TForm& form) {
    XSizeHints size{};
    size.flags = USPosition | PPosition | PSize | PMinSize;
    size.x = form.Left * form.Scale();
    size.y = form.Top * form.Scale();
    size.width = size.min_width = form.Client().Width();
    size.height = size.min_height = form.Client().Height();
    return size;
}

// The ICCCM properties: name, class, size hints with the asked position, input hint.
void SetIcccmProperties(Display* d, Window w, const TApplication& app, const TForm& form) {
    std::string caption = Latin1FromCp1252(form.Caption);
    XTextProperty name{reinterpret_cast<unsigned char*>(caption.data()), XA_STRING, 8,
                       caption.size()};
    XSizeHints size = SizeHints(form);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    std::string resName = Lower(app.Title);
    std::string resClass = app.Title;
    XClassHint windowClass{resName.data(), resClass.data()};
    XSetWMProperties(d, w, &name, &name, nullptr, 0, &size, &hints, &windowClass);
}

// The EWMH properties and the close protocol.
void SetEwmhProperties(const TX11Connection& display, Window w, const TApplication& app,
                       const TForm& form) {
    Display* d = display.Get();
    const TX11Atoms& atoms = display.Atoms();
    const std::string caption = Utf8FromCp1252(form.Caption);
    XChangeProperty(d, w, atoms.NetWmName, atoms.Utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption.data()),
                    static_cast<int>(caption.size()));
    SetCardinals(d, w, atoms.WmProtocols, XA_ATOM, {atoms.WmDeleteWindow});
    SetCardinals(d, w, atoms.NetWmPid, XA_CARDINAL, {static_cast<unsigned long>(getpid())});
    if (const std::vector<unsigned long> icon = WmIconCardinals(app.Icons); !icon.empty())
        SetCardinals(d, w, atoms.NetWmIcon, XA_CARDINAL, icon);
}

} // namespace

void SetMinimumSize(Display* d, Window w, const TForm& form) {
    XSizeHints size = SizeHints(form);
    XSetWMNormalHints(d, w, &size);
}

Window MapTopLevel(const TX11Connection& display, const TApplication& application,
                   const TForm& form, const std::string& startupId) {
    Display* d = display.Get();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = display.Pixels().Pixel(form.Color);
    attributes.bit_gravity = NorthWestGravity; // a resize keeps what is drawn in place
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | StructureNotifyMask | FocusChangeMask;
    const int s = form.Scale();
    const Window w = XCreateWindow(d, DefaultRootWindow(d), form.Left * s, form.Top * s,
                                   static_cast<unsigned>(form.ClientWidth() * s),
                                   static_cast<unsigned>(form.ClientHeight() * s), 0,
                                   CopyFromParent, InputOutput, CopyFromParent,
                                   CWBackPixel | CWBitGravity | CWEventMask, &attributes);
    SetIcccmProperties(d, w, application, form);
    SetEwmhProperties(display, w, application, form);
    // A changed Xft.dpi arrives as a change of the root window's resources.
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    TagStartup(d, w, startupId);
    XMapWindow(d, w);
    return w;
}
