#include "gui/x11/clipboard.h"

#include "model/cp1252.h"

#include <X11/Xatom.h>

#include <cstdint>
#include <iterator>

namespace {

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Server times are milliseconds that wrap around after about 49 days.
bool Before(Time a, Time b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                     static_cast<std::uint32_t>(b)) < 0;
}

void SetBytes(Display* d, Window w, Atom property, Atom type, const std::string& bytes) {
    XChangeProperty(d, w, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
}

// Xlib takes the items of a 32-bit property as longs, whatever the size of a long.
void SetLongs(Display* d, Window w, Atom property, Atom type, const unsigned long* items,
              int count) {
    XChangeProperty(d, w, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items), count);
}

// The most pairs a MULTIPLE request may name; real ones name a handful.
constexpr long kMaxMultipleItems = 1 << 12;

} // namespace

void TX11Clipboard::Own(const std::string& text, Time time) {
    if (atoms_.Clipboard == None) {
        // In the order of TSelectionAtoms' members.
        const char* names[] = {"CLIPBOARD", "TARGETS",     "TIMESTAMP", "MULTIPLE",
                               "TEXT",      "UTF8_STRING", "ATOM_PAIR"};
        Atom a[std::size(names)];
        XInternAtoms(display_, const_cast<char**>(names), std::size(names), False, a);
        atoms_ = {a[0], a[1], a[2], a[3], a[4], a[5], a[6]};
    }
    utf8_ = Utf8FromCp1252(text);
    latin1_ = Latin1FromCp1252(text);
    since_ = time;
    XSetSelectionOwner(display_, atoms_.Clipboard, window_, time);
    // The server ignores a time earlier than the selection's last change.
    owned_ = XGetSelectionOwner(display_, atoms_.Clipboard) == window_;
}

void TX11Clipboard::Lost(const XSelectionClearEvent& e) {
    if (e.window != window_ || e.selection != atoms_.Clipboard)
        return;
    owned_ = false;
    utf8_.clear();
    latin1_.clear();
}

// A requestor that vanishes before the answer makes the answer fail; that must not end
// the program, so errors are ignored until the server has handled the whole answer.
void TX11Clipboard::Answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    const XErrorHandler previous = XSetErrorHandler(IgnoreError);
    if (Offers(request)) {
        // A requestor of the oldest kind names no property: the target's name serves.
        const Atom property = request.property != None ? request.property : request.target;
        const bool converted =
            request.target == atoms_.Multiple
                ? request.property != None && ConvertMultiple(request.requestor, request.property)
                : Convert(request.requestor, request.target, property);
        if (converted)
            reply.property = property;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XSync(display_, False);
    XSetErrorHandler(previous);
}

bool TX11Clipboard::Offers(const XSelectionRequestEvent& request) const {
    return owned_ && request.owner == window_ && request.selection == atoms_.Clipboard &&
           (request.time == CurrentTime || !Before(request.time, since_));
}

bool TX11Clipboard::Convert(Window requestor, Atom target, Atom property) {
    if (target == atoms_.Targets) {
        const unsigned long targets[] = {atoms_.Targets,    atoms_.Timestamp, atoms_.Multiple,
                                         atoms_.Utf8String, XA_STRING,        atoms_.Text};
        SetLongs(display_, requestor, property, XA_ATOM, targets, std::size(targets));
    } else if (target == atoms_.Timestamp) {
        const unsigned long time = since_;
        SetLongs(display_, requestor, property, XA_INTEGER, &time, 1);
    } else if (target == atoms_.Utf8String) {
        SetBytes(display_, requestor, property, atoms_.Utf8String, utf8_);
    } else if (target == XA_STRING || target == atoms_.Text) {
        // TEXT leaves the encoding to the owner: ISO 8859-1 is the one every requestor reads.
        SetBytes(display_, requestor, property, XA_STRING, latin1_);
    } else {
        return false;
    }
    return true;
}

// The property holds pairs of a target and a property to convert it into; each pair
// that fails gets None in place of its property, and the pairs are written back.
bool TX11Clipboard::ConvertMultiple(Window requestor, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, requestor, property, 0, kMaxMultipleItems, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) != Success)
        return false;
    const bool wellFormed = format == 32 && count > 0 && count % 2 == 0 && after == 0;
    if (wellFormed) {
        auto* pairs = reinterpret_cast<unsigned long*>(data);
        for (unsigned long i = 0; i < count; i += 2)
            if (pairs[i + 1] == None || pairs[i] == atoms_.Multiple ||
                !Convert(requestor, pairs[i], pairs[i + 1]))
                pairs[i + 1] = None;
        SetLongs(display_, requestor, property, type, pairs, static_cast<int>(count));
    }
    if (data)
        XFree(data);
    return wellFormed;
}
