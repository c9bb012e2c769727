#include "gui/x11/drop.h"

#include <X11/Xatom.h>

#include <algorithm>

namespace {

// The most types a drag's type list is read for.
constexpr long kMostTypes = 256;

} // namespace

bool TX11Drop::Handle(const XEvent& e) {
    if (read_.Handle(e))
        return true;
    if (e.type != ClientMessage || e.xclient.format != 32)
        return false;
    const XClientMessageEvent& m = e.xclient;
    if (m.message_type == atoms_.XdndEnter)
        Enter(m);
    else if (m.message_type == atoms_.XdndPosition)
        Position(m);
    else if (m.message_type == atoms_.XdndLeave)
        source_ = None;
    else if (m.message_type == atoms_.XdndDrop)
        Drop(m);
    else
        return false;
    return true;
}

void TX11Drop::Enter(const XClientMessageEvent& e) {
    if (typeAtoms_.empty()) {
        std::vector<const char*> names;
        for (const std::string& type : types_)
            names.push_back(type.c_str());
        typeAtoms_.resize(names.size());
        XInternAtoms(display_, const_cast<char**>(names.data()), static_cast<int>(names.size()),
                     False, typeAtoms_.data());
    }
    source_ = static_cast<Window>(e.data.l[0]);
    const std::vector<Atom> offered = Offered(e);
    chosen_ = 0;
    while (chosen_ < typeAtoms_.size() &&
           std::ranges::find(offered, typeAtoms_[chosen_]) == offered.end())
        ++chosen_;
}

// The first three types are in the message; more are in the source's type list.
std::vector<Atom> TX11Drop::Offered(const XClientMessageEvent& e) const {
    std::vector<Atom> offered{static_cast<Atom>(e.data.l[2]), static_cast<Atom>(e.data.l[3]),
                              static_cast<Atom>(e.data.l[4])};
    if (!(e.data.l[1] & 1))
        return offered;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, source_, atoms_.XdndTypeList, 0, kMostTypes, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        offered.assign(atoms, atoms + count);
    }
    if (data)
        XFree(data);
    return offered;
}

// Anywhere on the window takes the drop, as a copy.
void TX11Drop::Position(const XClientMessageEvent& e) {
    const Window source = static_cast<Window>(e.data.l[0]);
    if (source != source_)
        return;
    const bool accept = chosen_ < typeAtoms_.size();
    Send(source, atoms_.XdndStatus, accept ? 1 : 0, 0, 0,
         accept ? static_cast<long>(atoms_.XdndActionCopy) : None);
}

// The source is told the drop is finished once its data has arrived.
void TX11Drop::Drop(const XClientMessageEvent& e) {
    const Window source = static_cast<Window>(e.data.l[0]);
    if (source != source_)
        return;
    source_ = None;
    if (chosen_ >= typeAtoms_.size())
        return Send(source, atoms_.XdndFinished, 0, None, 0, 0);
    const Time time = static_cast<Time>(e.data.l[2]);
    read_.Start(atoms_.XdndSelection, typeAtoms_[chosen_], time,
                [this, source, type = types_[chosen_]](std::optional<std::string> bytes) {
                    Send(source, atoms_.XdndFinished, bytes ? 1 : 0,
                         bytes ? static_cast<long>(atoms_.XdndActionCopy) : None, 0, 0);
                    if (bytes)
                        arrived_({type, std::move(*bytes)});
                });
}

// A message to the source names this window first.
void TX11Drop::Send(Window to, Atom type, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = display_;
    e.xclient.window = to;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(window_);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(display_, to, False, NoEventMask, &e);
}
