/*
 * Runs a callback from the event loop when a one-shot timer expires; if no timer descriptor can be
 * made, the limit never passes.
 */
#include "gui/wayland/deadline.h"

#include "gui/eventloop.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <utility>

TWaylandDeadline::TWaylandDeadline(TEventLoop& loop, std::chrono::milliseconds limit,
                                   std::function<void()> onPassed)
    : loop_(loop), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0)
        return;
    // Whole seconds are split off because tv_nsec must stay below one billion: 4500 ms becomes 4 s
    // and 500000000 ns. The limit must be above zero, since an all-zero value leaves the timer
    // disarmed.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    itimerspec once{};
    once.it_value.tv_sec = seconds.count();
    once.it_value.tv_nsec = std::chrono::nanoseconds(limit - seconds).count();
    timerfd_settime(fd_, 0, &once, nullptr);
    loop_.Watch(fd_, [this, onPassed = std::move(onPassed)] {
        loop_.Unwatch(fd_);
        onPassed();
    });
}

TWaylandDeadline::~TWaylandDeadline() {
    if (fd_ < 0)
        return;
    loop_.Unwatch(fd_);
    close(fd_);
}
