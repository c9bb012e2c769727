/*
 * Waits for the compositor to answer a sync request, but no longer than a deadline.
 * RoundTripBefore sends the sync and calls ReadBefore until the callback sets its flag or a call
 * reports silence or a lost connection. Each pass may handle events that have nothing to do with
 * the sync.
 */
#include "gui/wayland/roundtrip.h"

#include <cerrno>
#include <poll.h>

namespace {

const wl_callback_listener kDone = {
    [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; },
};

// Waits until the display's descriptor can be read, or the deadline passes; then reads
// what came and handles it (Answered: something came). Events already queued, which keep
// prepare_read from succeeding, are handled first.
TWaylandAnswer ReadBefore(wl_display* display, std::chrono::steady_clock::time_point deadline) {
    // Once this succeeds, each way out must either read the events or cancel the read.
    while (wl_display_prepare_read(display) != 0)
        if (wl_display_dispatch_pending(display) < 0)
            return TWaylandAnswer::Lost;
    // EAGAIN means only that the socket takes no more for now, not that the connection is lost.
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return TWaylandAnswer::Lost;
    }
    pollfd p{wl_display_get_fd(display), POLLIN, 0};
    int ready = 0;
    do {
        // Worked out anew after each interrupted poll; rounded up, so that 0.4 ms left waits 1 ms
        // instead of giving up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        ready = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        wl_display_cancel_read(display);
        return ready == 0 ? TWaylandAnswer::Silent : TWaylandAnswer::Lost;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
        return TWaylandAnswer::Lost;
    return TWaylandAnswer::Answered;
}

} // namespace

TWaylandAnswer RoundTripBefore(wl_display* display,
                               std::chrono::steady_clock::time_point deadline) {
    bool done = false;
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &kDone, &done);
    TWaylandAnswer answer = TWaylandAnswer::Answered;
    while (!done && answer == TWaylandAnswer::Answered)
        answer = ReadBefore(display, deadline);
    // The callback holds the address of the local `done`, so it must go before this returns, even
    // unanswered.
    wl_callback_destroy(callback);
    return answer;
}
