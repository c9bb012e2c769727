#include "gui/a11y/bridge.h"

#include "gui/a11y/atspi.h"
#include "gui/a11y/events.h"
#include "gui/a11y/objects.h"
#include "model/cp1252.h"

#include <chrono>

namespace {

constexpr const char* kRegistry = "org.a11y.atspi.Registry";

// The node of the tree that has the focus; the window when none has.
TNodeId FocusOf(const TAccessibleNode& node) {
    if (node.States.Has(TState::Focused))
        return node.Id;
    for (const TAccessibleNode& child : node.Children)
        if (const TNodeId id = FocusOf(child); !(id == TNodeId{}))
            return id;
    return {};
}

// How long a key waits for the readers to say whether they keep it.
constexpr std::chrono::microseconds kKeyTimeout = std::chrono::seconds(1);

} // namespace

TBridge::TBridge(TBridgeSite& site, const std::string& address, std::function<void()> onLost)
    : site_(site), onLost_(std::move(onLost)), tree_(site) {
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0)
        return;
    bus_.reset(bus);
    const char* unique = nullptr;
    if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0 || sd_bus_get_unique_name(bus, &unique) < 0 ||
        !ServeObjects(bus, tree_))
        return;
    tree_.Bus = unique;
    for (const TAccessibleNode& control : tree_.Window().Children) {
        roles_[control.Id.Control] = control.Role;
        items_[control.Id.Control] = control.Children.size();
    }
    sd_bus_message* call = nullptr;
    sd_bus_slot* slot = nullptr;
    if (sd_bus_message_new_method_call(bus, &call, kRegistry, kApplicationPath,
                                       "org.a11y.atspi.Socket", "Embed") < 0)
        return;
    const TMessage embed(call);
    if (sd_bus_message_append(call, "(so)", unique, kApplicationPath) < 0 ||
        sd_bus_call_async(bus, &slot, call, OnEmbedded, this, 0) < 0)
        return;
    embedCall_.reset(slot);
    fd_ = sd_bus_get_fd(bus);
    site_.Watch(fd_, [this] { Process(); });
    sd_bus_flush(bus);
}

TBridge::~TBridge() {
    if (listening_) {
        site_.RemoveListener(*this);
        site_.SetKeyFilter(nullptr);
    }
    if (fd_ >= 0)
        site_.Unwatch(fd_);
}

// The registry answers with its desktop, the application's parent. From now on the
// readers hear of changes and keys; a window that is already active says so now, as the
// readers did not hear it become active, with where its focus is.
int TBridge::OnEmbedded(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto& bridge = *static_cast<TBridge*>(userdata);
    bridge.embedCall_.reset();
    if (sd_bus_message_is_method_error(reply, nullptr))
        return 0;
    const char* bus = nullptr;
    const char* path = nullptr;
    if (sd_bus_message_read(reply, "(so)", &bus, &path) >= 0)
        bridge.tree_.Desktop = {bus, path};
    bridge.listening_ = true;
    bridge.site_.AddListener(bridge);
    bridge.site_.SetKeyFilter([&bridge](const TKeyPress& key) { return bridge.OfferKey(key); });
    const TAccessibleNode& window = bridge.tree_.Window();
    if (window.States.Has(TState::Active)) {
        bridge.Send(atspi::TWindowActivated{window.Id, true});
        bridge.Send(atspi::TStateChanged{FocusOf(window), "focused", true});
        sd_bus_flush(bridge.bus_.get());
    }
    return 0;
}

void TBridge::Drain() {
    while (sd_bus_process(bus_.get(), nullptr) > 0) {
    }
    sd_bus_flush(bus_.get());
}

void TBridge::Process() {
    int r = 0;
    while ((r = sd_bus_process(bus_.get(), nullptr)) > 0) {
    }
    if (r < 0) {
        const std::function<void()> lost = onLost_; // it destroys this bridge
        lost();
        return;
    }
    sd_bus_flush(bus_.get());
}

// The registry hands the key to the readers' listeners and says whether one of them
// consumed it. Meanwhile the bridge goes on answering, as a reader may ask about the window
// before it answers.
bool TBridge::OfferKey(const TKeyPress& key) {
    sd_bus* bus = bus_.get();
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(
            bus, &call, kRegistry, "/org/a11y/atspi/registry/deviceeventcontroller",
            "org.a11y.atspi.DeviceEventController", "NotifyListenersSync") < 0)
        return false;
    const TMessage message(call);
    constexpr std::uint32_t kKeyPressed = 0;
    // The registry reads the event as (uiiiisb), whatever its introspection says.
    if (sd_bus_message_append(call, "(uiiiisb)", kKeyPressed, static_cast<int>(key.KeySym),
                              static_cast<int>(key.KeyCode), static_cast<int>(key.Modifiers),
                              static_cast<int>(key.Time), key.Text.c_str(), key.Typed) < 0)
        return false;
    struct TAnswer {
        bool Given = false;
        bool Consumed = false;
    } answer;
    const auto onReply = [](sd_bus_message* reply, void* userdata, sd_bus_error*) {
        auto& a = *static_cast<TAnswer*>(userdata);
        a.Given = true;
        int consumed = 0;
        if (!sd_bus_message_is_method_error(reply, nullptr) &&
            sd_bus_message_read(reply, "b", &consumed) >= 0)
            a.Consumed = consumed != 0;
        return 0;
    };
    sd_bus_slot* slot = nullptr;
    if (sd_bus_call_async(bus, &slot, call, onReply, &answer, kKeyTimeout.count()) < 0)
        return false;
    const TSlot pending(slot);
    const auto deadline = std::chrono::steady_clock::now() + kKeyTimeout;
    while (!answer.Given) {
        const int r = sd_bus_process(bus, nullptr);
        if (r < 0)
            break;
        if (r > 0)
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || sd_bus_wait(bus, static_cast<std::uint64_t>(left.count())) < 0)
            break;
    }
    Drain();
    return answer.Consumed;
}

TRole TBridge::RoleOf(TNodeId node) const {
    if (node.Control < 0)
        return TRole::Window;
    if (node.Item >= 0)
        return TRole::ListItem;
    const auto it = roles_.find(node.Control);
    return it == roles_.end() ? TRole::Picture : it->second;
}

void TBridge::Send(const atspi::TEvent& event) {
    const TMessage signal(atspi::EventSignal(bus_.get(), tree_, event));
    if (signal)
        sd_bus_send(bus_.get(), signal.get(), nullptr);
}

// One focused object at a time: the one that loses the focus hears it first.
void TBridge::FocusMoved(TNodeId from, TNodeId to) {
    tree_.Stale();
    Send(atspi::TStateChanged{from, "focused", false});
    Send(atspi::TStateChanged{to, "focused", true});
    sd_bus_flush(bus_.get());
}

// Item i stays the same object while the list has more than i items (the form tells its
// own changes): the items past the new end are removed, last first, or the new ones added.
void TBridge::ChildrenChanged(TNodeId parent) {
    tree_.Stale();
    const TAccessibleNode* node = tree_.NodeOf(parent);
    const int before = static_cast<int>(items_[parent.Control]);
    const int after = node ? static_cast<int>(node->Children.size()) : 0;
    for (int i = before; i-- > after;)
        Send(atspi::TChildrenChanged{parent, false, i, {parent.Control, i}});
    for (int i = before; i < after; ++i)
        Send(atspi::TChildrenChanged{parent, true, i, {parent.Control, i}});
    items_[parent.Control] = static_cast<std::size_t>(after);
    sd_bus_flush(bus_.get());
}

// A label's text is its name: a reader hears the old text go and the new one come, with
// offsets and lengths in code points (one a Windows-1252 byte), then the name change.
void TBridge::NameChanged(TNodeId node, const std::string& before, const std::string& after) {
    tree_.Stale();
    if (atspi::HasText(RoleOf(node))) {
        if (!before.empty())
            Send(atspi::TTextChanged{node, false, 0, static_cast<int>(before.size()),
                                     Utf8FromCp1252(before)});
        if (!after.empty())
            Send(atspi::TTextChanged{node, true, 0, static_cast<int>(after.size()),
                                     Utf8FromCp1252(after)});
    }
    Send(atspi::TPropertyChanged{node, atspi::TPropertyChanged::Name, Utf8FromCp1252(after)});
    sd_bus_flush(bus_.get());
}

void TBridge::DescriptionChanged(TNodeId node, const std::string&, const std::string& after) {
    tree_.Stale();
    Send(
        atspi::TPropertyChanged{node, atspi::TPropertyChanged::Description, Utf8FromCp1252(after)});
    sd_bus_flush(bus_.get());
}

// The focus is told by FocusMoved; the window's activation also as a window event.
void TBridge::StatesChanged(TNodeId node, TStates before, TStates after) {
    tree_.Stale();
    for (const atspi::TStateName& s : atspi::ChangeableStates())
        if (before.Has(s.State) != after.Has(s.State))
            Send(atspi::TStateChanged{node, s.Name, after.Has(s.State)});
    if (node.Control < 0 && before.Has(TState::Active) != after.Has(TState::Active))
        Send(atspi::TWindowActivated{node, after.Has(TState::Active)});
    sd_bus_flush(bus_.get());
}
