#include "gui/a11y/keyoffers.h"

#include <poll.h>

#include <array>

namespace {

constexpr const char* kRegistry = "org.a11y.atspi.Registry";

// Milliseconds from now until `deadline`, at least 0.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The connection serves nothing: calls on it are refused, or dropped unanswered while
// anything waits to be written, so that a flood of them queues no replies in front of the
// offers.
int RefuseCalls(sd_bus_message* m, void*, sd_bus_error*) {
    std::uint8_t type = 0;
    if (sd_bus_message_get_type(m, &type) < 0 || type != SD_BUS_MESSAGE_METHOD_CALL)
        return 0;
    std::uint64_t queued = 0;
    if (sd_bus_get_n_queued_write(sd_bus_message_get_bus(m), &queued) >= 0 && queued == 0)
        sd_bus_reply_method_errorf(m, SD_BUS_ERROR_UNKNOWN_OBJECT, "No such object");
    return 1;
}

} // namespace

TBus ConnectTo(const char* address) {
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0)
        return {};
    TBus owned(bus);
    if (sd_bus_set_address(bus, address) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0)
        return {};
    return owned;
}

TKeyOffers::TKeyOffers(const std::string& address) : bus_(ConnectTo(address.c_str())) {
    if (bus_ && sd_bus_add_filter(bus_.get(), nullptr, RefuseCalls, nullptr) < 0)
        bus_.reset();
}

bool TKeyOffers::Offer(const TKeyPress& key, int other, short events,
                       const std::function<bool()>& serve) {
    sd_bus* bus = bus_.get();
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(
            bus, &call, kRegistry, "/org/a11y/atspi/registry/deviceeventcontroller",
            "org.a11y.atspi.DeviceEventController", "NotifyListenersSync") < 0)
        return false;
    const TMessage message(call);
    const std::uint32_t kind = key.Released ? 1 : 0; // key released, key pressed
    // The registry reads the event as (uiiiisb), whatever its introspection says.
    std::uint64_t cookie = 0;
    if (sd_bus_message_append(call, "(uiiiisb)", kind, static_cast<int>(key.KeySym),
                              static_cast<int>(key.KeyCode), static_cast<int>(key.Modifiers),
                              static_cast<int>(key.Time), key.Text.c_str(), key.Typed) < 0 ||
        sd_bus_call_async(bus, nullptr, call, OnAnswer, this, 0) < 0 ||
        sd_bus_message_get_cookie(call, &cookie) < 0)
        return false;
    if (answering_)
        Await(cookie, other, events, serve);
    const bool consumed = answered_ == cookie && consumed_;
    if (key.Released)
        return kept_.erase(key.KeyCode) > 0 || consumed;
    if (consumed)
        kept_.insert(key.KeyCode);
    else
        kept_.erase(key.KeyCode);
    return consumed;
}

void TKeyOffers::Await(std::uint64_t cookie, int other, short events,
                       const std::function<bool()>& serve) {
    sd_bus* bus = bus_.get();
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (answered_ != cookie) {
        int r = 0;
        while ((r = sd_bus_process(bus, nullptr)) > 0 && answered_ != cookie) {
        }
        if (r < 0 || answered_ == cookie)
            return;
        std::array<pollfd, 2> fds{
            {{sd_bus_get_fd(bus), static_cast<short>(sd_bus_get_events(bus)), 0},
             {other, events, 0}}};
        const int wait = MillisecondsUntil(deadline);
        if (wait == 0 || poll(fds.data(), fds.size(), wait) == 0) {
            answering_ = false; // until it answers
            return;
        }
        if (fds[1].revents && !serve())
            other = -1; // poll passes over it from now on
    }
}

int TKeyOffers::Process(int limit) {
    int n = 0;
    for (; n < limit; ++n)
        if (const int r = sd_bus_process(bus_.get(), nullptr); r <= 0)
            return r < 0 ? -1 : n;
    return n;
}

// A late answer, too, says that the registry answers again. An error from the bus that the
// call had no answer in its time is no answer; any other error is one: the key is not kept.
int TKeyOffers::OnAnswer(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto& offers = *static_cast<TKeyOffers*>(userdata);
    if (sd_bus_message_is_method_error(reply, SD_BUS_ERROR_NO_REPLY))
        return 0;
    int consumed = 0;
    offers.answering_ = true;
    offers.consumed_ = !sd_bus_message_is_method_error(reply, nullptr) &&
                       sd_bus_message_read(reply, "b", &consumed) >= 0 && consumed != 0;
    sd_bus_message_get_reply_cookie(reply, &offers.answered_);
    return 0;
}
