/*
 * Turns an event value into the sd-bus signal that tells it. EventSignal lets the variant pick a
 * SignalOf overload, which flattens the event into a TSignal, and builds the message from that one
 * shape. A new alternative of TEvent needs its own overload and a Node member, or the visits do
 * not compile. The signal is only built here: sending it is left to the caller.
 */
#include "gui/a11y/events.h"

#include "gui/a11y/atspi.h"
#include "gui/a11y/sdbus.h"

namespace atspi {

namespace {

// What every event signal carries: kind, two details, a value of one type, and no
// properties.
struct TSignal {
    const char* Interface = kEventObject;
    const char* Member;
    const char* Kind;
    int Detail1 = 0;
    int Detail2 = 0;
    enum { Number, Text, Object } Type = Number;
    std::string Value{};
};

TSignal SignalOf(const TStateChanged& e, const TServedTree&) {
    return {.Member = "StateChanged", .Kind = e.State, .Detail1 = e.On ? 1 : 0};
}

TSignal SignalOf(const TTextChanged& e, const TServedTree&) {
    return {.Member = "TextChanged",
            .Kind = e.Inserted ? "insert" : "delete",
            .Detail1 = e.Offset,
            .Detail2 = e.Length,
            .Type = TSignal::Text,
            .Value = e.Text};
}

TSignal SignalOf(const TChildrenChanged& e, const TServedTree& tree) {
    // The path comes from the id alone, without a look at the tree, so a child that is already
    // gone can still be named.
    return {.Member = "ChildrenChanged",
            .Kind = e.Added ? "add" : "remove",
            .Detail1 = e.Index,
            .Type = TSignal::Object,
            .Value = tree.PathOf(e.Child)};
}

TSignal SignalOf(const TPropertyChanged& e, const TServedTree&) {
    return {.Member = "PropertyChange",
            .Kind =
                e.Property == TPropertyChanged::Name ? "accessible-name" : "accessible-description",
            .Type = TSignal::Text,
            .Value = e.Value};
}

TSignal SignalOf(const TWindowActivated& e, const TServedTree&) {
    return {.Interface = kEventWindow, .Member = e.Active ? "Activate" : "Deactivate", .Kind = ""};
}

int AppendValue(sd_bus_message* m, const TSignal& s, const TServedTree& tree) {
    switch (s.Type) {
    case TSignal::Text:
        return sd_bus_message_append(m, "v", "s", s.Value.c_str());
    case TSignal::Object:
        return sd_bus_message_append(m, "v", "(so)", tree.Bus.c_str(), s.Value.c_str());
    case TSignal::Number:
        break;
    }
    // Events without a value still carry a variant, an integer 0, since the signature has a place
    // for it.
    return sd_bus_message_append(m, "v", "i", 0);
}

} // namespace

sd_bus_message* EventSignal(sd_bus* bus, const TServedTree& tree, const TEvent& event) {
    const TSignal s = std::visit([&](const auto& e) { return SignalOf(e, tree); }, event);
    const TNodeId node = std::visit([](const auto& e) { return e.Node; }, event);
    sd_bus_message* signal = nullptr;
    if (sd_bus_message_new_signal(bus, &signal, tree.PathOf(node).c_str(), s.Interface, s.Member) <
        0)
        return nullptr;
    // Owns the message from here on, so that a failed append below frees it.
    TMessage message(signal);
    // The order of the appends makes the signature "siiva{sv}"; the 0 is the count of entries in
    // the empty dictionary.
    if (sd_bus_message_append(signal, "sii", s.Kind, s.Detail1, s.Detail2) < 0 ||
        AppendValue(signal, s, tree) < 0 || sd_bus_message_append(signal, "a{sv}", 0) < 0)
        return nullptr;
    // Hands the reference over: the caller must unref the message.
    return message.release();
}

} // namespace atspi
