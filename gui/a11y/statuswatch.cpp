#include "gui/a11y/statuswatch.h"

#include <cstring>

namespace {

constexpr const char* kLauncher = "org.a11y.Bus";
constexpr const char* kLauncherPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

} // namespace

TStatusWatch::TStatusWatch(TBridgeSite& site) : site_(site) {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0)
        return;
    session_.reset(bus);
    // The matches go out before the first reading, so that no change falls between them.
    // sd-bus matches a sender against the unique name alone: the launcher's well-known name
    // would let none of its signals through.
    const std::string status = std::string("type='signal',path='") + kLauncherPath +
                               "',interface='" + kProperties +
                               "',member='PropertiesChanged',arg0='" + kStatus + "'";
    const std::string owner = std::string("type='signal',sender='org.freedesktop.DBus',"
                                          "path='/org/freedesktop/DBus',interface='org.freedesktop."
                                          "DBus',member='NameOwnerChanged',arg0='") +
                              kLauncher + "'";
    if (sd_bus_add_match_async(bus, nullptr, status.c_str(), OnStatusChanged, nullptr, this) < 0 ||
        sd_bus_add_match_async(bus, nullptr, owner.c_str(), OnOwnerChanged, nullptr, this) < 0) {
        session_.reset();
        return;
    }
    ReadStatus();
    sd_bus_flush(bus);
}

// What arrived while the loading thread flushed the requests is read at once. The session
// bus is served a bounded amount a wake-up, as the accessibility bus is: a client that
// floods the program there must not hold up its window.
void TStatusWatch::Serve() {
    if (!session_)
        return;
    pump_.emplace(site_, session_.get(), [this] { Process(); });
    if (!pump_->Started())
        return Ended();
    Process();
}

TStatusWatch::~TStatusWatch() {
    bridge_.reset();
}

void TStatusWatch::Process() {
    if (!session_)
        return;
    if (!pump_->Serve())
        return Ended();
    pump_->Watch();
}

// The session is over: nothing is left to watch.
void TStatusWatch::Ended() {
    bridge_.reset();
    pump_.reset();
    statusCall_.reset();
    addressCall_.reset();
    session_.reset();
}

bool TStatusWatch::Call(const char* interface, const char* member, sd_bus_message_handler_t onReply,
                        TSlot& slot, const char* property) {
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(session_.get(), &call, kLauncher, kLauncherPath, interface,
                                       member) < 0)
        return false;
    const TMessage message(call);
    sd_bus_slot* pending = nullptr;
    if (sd_bus_message_set_auto_start(call, 0) < 0 ||
        (property && sd_bus_message_append(call, "s", property) < 0) ||
        sd_bus_call_async(session_.get(), &pending, call, onReply, this, 0) < 0)
        return false;
    slot.reset(pending);
    return true;
}

void TStatusWatch::ReadStatus() {
    Call(kProperties, "GetAll", OnStatus, statusCall_, kStatus);
}

void TStatusWatch::ReadFlags(sd_bus_message* properties) {
    if (sd_bus_message_enter_container(properties, 'a', "{sv}") <= 0)
        return;
    while (sd_bus_message_enter_container(properties, 'e', "sv") > 0) {
        const char* name = nullptr;
        int on = 0;
        if (sd_bus_message_read(properties, "s", &name) < 0)
            return;
        bool* flag = std::strcmp(name, "IsEnabled") == 0             ? &enabled_
                     : std::strcmp(name, "ScreenReaderEnabled") == 0 ? &screenReader_
                                                                     : nullptr;
        if (flag && sd_bus_message_read(properties, "v", "b", &on) >= 0)
            *flag = on != 0;
        else if (!flag && sd_bus_message_skip(properties, "v") < 0)
            return;
        if (sd_bus_message_exit_container(properties) < 0)
            return;
    }
    sd_bus_message_exit_container(properties);
}

// An error means that nobody owns org.a11y.Bus yet: the owner watch reads it again when
// somebody does.
int TStatusWatch::OnStatus(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto& watch = *static_cast<TStatusWatch*>(userdata);
    watch.statusCall_.reset();
    if (sd_bus_message_is_method_error(reply, nullptr))
        return 0;
    watch.ReadFlags(reply);
    watch.Follow();
    return 0;
}

int TStatusWatch::OnStatusChanged(sd_bus_message* signal, void* userdata, sd_bus_error*) {
    auto& watch = *static_cast<TStatusWatch*>(userdata);
    const char* interface = nullptr;
    if (sd_bus_message_read(signal, "s", &interface) < 0 || std::strcmp(interface, kStatus) != 0)
        return 0;
    watch.ReadFlags(signal);
    watch.Follow();
    return 0;
}

// A new owner is read at once; without one, the accessibility bus is gone.
int TStatusWatch::OnOwnerChanged(sd_bus_message* signal, void* userdata, sd_bus_error*) {
    auto& watch = *static_cast<TStatusWatch*>(userdata);
    const char* name = nullptr;
    const char* before = nullptr;
    const char* after = nullptr;
    if (sd_bus_message_read(signal, "sss", &name, &before, &after) < 0)
        return 0;
    watch.enabled_ = watch.screenReader_ = false;
    watch.Follow();
    if (after[0] != '\0')
        watch.ReadStatus();
    return 0;
}

void TStatusWatch::Follow() {
    if (!enabled_ && !screenReader_) {
        addressCall_.reset();
        bridge_.reset();
        return;
    }
    if (!bridge_ && !addressCall_)
        Call(kLauncher, "GetAddress", OnAddress, addressCall_);
}

int TStatusWatch::OnAddress(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto& watch = *static_cast<TStatusWatch*>(userdata);
    watch.addressCall_.reset();
    const char* address = nullptr;
    if (sd_bus_message_is_method_error(reply, nullptr) ||
        sd_bus_message_read(reply, "s", &address) < 0)
        return 0;
    watch.bridge_ =
        std::make_unique<TBridge>(watch.site_, address, [&watch] { watch.bridge_.reset(); });
    if (!watch.bridge_->Connected())
        watch.bridge_.reset();
    return 0;
}
