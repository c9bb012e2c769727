#pragma once
// The events the bridge tells the readers, as values: each names its node and what changed,
// and knows the signal that tells it ("object:state-changed:focused" and the like).
#include "gui/a11y/servedtree.h"

#include <systemd/sd-bus.h>

#include <string>
#include <variant>

namespace atspi {

// A state the node gained or lost, by its name on the bus ("focused", "showing").
struct TStateChanged {
    TNodeId Node;
    const char* State;
    bool On;
};

// Text that went from or came into a node's text at `Offset`, in code points; UTF-8.
struct TTextChanged {
    TNodeId Node;
    bool Inserted;
    int Offset;
    int Length;
    std::string Text;
};

// A child the node gained or lost at `Index`.
struct TChildrenChanged {
    TNodeId Node;
    bool Added;
    int Index;
    TNodeId Child;
};

// A new name or description; UTF-8.
struct TPropertyChanged {
    TNodeId Node;
    enum { Name, Description } Property;
    std::string Value;
};

// The window became the active one, or stopped being it.
struct TWindowActivated {
    TNodeId Node;
    bool Active;
};

using TEvent =
    std::variant<TStateChanged, TTextChanged, TChildrenChanged, TPropertyChanged, TWindowActivated>;

// The signal that tells the event, from the object at its node's path; null if sd-bus
// refused to make it.
sd_bus_message* EventSignal(sd_bus* bus, const TServedTree& tree, const TEvent& event);

} // namespace atspi
