#include "gui/a11y/bridge.h"

#include "gui/a11y/atspi.h"
#include "gui/a11y/events.h"
#include "gui/a11y/objects.h"
#include "model/cp1252.h"

#include <poll.h>

#include <cstring>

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

// Calls on a path that names none of the bridge's objects are refused here, before sd-bus
// looks for the path's every prefix among its objects, which takes time with the square of
// a long path's length.
int RefuseUnknownPaths(sd_bus_message* m, void*, sd_bus_error*) {
    std::uint8_t type = 0;
    if (sd_bus_message_get_type(m, &type) < 0 || type != SD_BUS_MESSAGE_METHOD_CALL)
        return 0;
    const char* path = sd_bus_message_get_path(m);
    const char* interface = sd_bus_message_get_interface(m);
    if ((interface && std::strcmp(interface, "org.freedesktop.DBus.Peer") == 0) ||
        (path && (ObjectNameOf(path) || std::strcmp(path, kCachePath) == 0)))
        return 0;
    sd_bus_reply_method_errorf(m, SD_BUS_ERROR_UNKNOWN_OBJECT, "No such object");
    return 1;
}

} // namespace

TBridge::TBridge(TBridgeSite& site, const std::string& address, std::function<void()> onLost)
    : site_(site), onLost_(std::move(onLost)), bus_(ConnectTo(address.c_str())), keys_(address),
      tree_(site) {
    sd_bus* bus = bus_.get();
    const char* unique = nullptr;
    if (!bus || !keys_.Connected() || sd_bus_get_unique_name(bus, &unique) < 0 ||
        sd_bus_add_filter(bus, nullptr, RefuseUnknownPaths, nullptr) < 0 ||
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
    pump_.emplace(site_, bus, [this] { Process(); });
    if (pump_->Started())
        site_.Watch(
            keys_.Fd(), [this] { Process(); }, TReady::Readable);
}

TBridge::~TBridge() {
    if (listening_) {
        site_.RemoveListener(*this);
        site_.SetKeyFilter(nullptr);
    }
    if (Connected())
        site_.Unwatch(keys_.Fd());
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
    }
    return 0;
}

void TBridge::Process() {
    const int answers = keys_.Process(TBusPump::kMessagesPerWake);
    if (answers < 0 || !pump_->Serve())
        return Lost();
    if (answers == TBusPump::kMessagesPerWake)
        pump_->More();
    pump_->Watch();
}

void TBridge::Lost() {
    const std::function<void()> lost = onLost_; // it destroys this bridge
    lost();
}

bool TBridge::OfferKey(const TKeyPress& key) {
    const short events = pump_->Writing() ? POLLOUT : POLLIN;
    // A hang-up meanwhile is heard by the loop.
    const bool kept = keys_.Offer(key, pump_->Fd(), events, [this] { return pump_->Serve(); });
    pump_->Watch();
    return kept;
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
    pump_->Watch();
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
    pump_->Watch();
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
    pump_->Watch();
}

void TBridge::DescriptionChanged(TNodeId node, const std::string&, const std::string& after) {
    tree_.Stale();
    Send(
        atspi::TPropertyChanged{node, atspi::TPropertyChanged::Description, Utf8FromCp1252(after)});
    pump_->Watch();
}

// The focus is told by FocusMoved; the window's activation also as a window event.
void TBridge::StatesChanged(TNodeId node, TStates before, TStates after) {
    tree_.Stale();
    for (const atspi::TStateName& s : atspi::ChangeableStates())
        if (before.Has(s.State) != after.Has(s.State))
            Send(atspi::TStateChanged{node, s.Name, after.Has(s.State)});
    if (node.Control < 0 && before.Has(TState::Active) != after.Has(TState::Active))
        Send(atspi::TWindowActivated{node, after.Has(TState::Active)});
    pump_->Watch();
}
