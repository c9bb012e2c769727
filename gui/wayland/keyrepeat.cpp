#include "gui/wayland/keyrepeat.h"

#include "gui/eventloop.h"

#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

timespec Ms(long ms) {
    return {ms / 1000, ms % 1000 * 1000000};
}

} // namespace

TWaylandKeyRepeat::TWaylandKeyRepeat(TEventLoop& loop, std::function<void()> onRepeat)
    : loop_(loop), onRepeat_(std::move(onRepeat)),
      fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0)
        return;
    // However many periods passed since the last wake-up, the key repeats once: a busy
    // machine does not get a burst of repeats.
    loop_.Watch(fd_, [this] {
        std::uint64_t expired = 0;
        if (read(fd_, &expired, sizeof expired) == sizeof expired && expired > 0)
            onRepeat_();
    });
}

TWaylandKeyRepeat::~TWaylandKeyRepeat() {
    if (fd_ < 0)
        return;
    loop_.Unwatch(fd_);
    close(fd_);
}

void TWaylandKeyRepeat::Start(int rate, int delay) {
    if (fd_ < 0 || rate <= 0)
        return;
    const itimerspec when{Ms(1000 / rate), Ms(delay > 0 ? delay : 1)};
    timerfd_settime(fd_, 0, &when, nullptr);
}

void TWaylandKeyRepeat::Stop() {
    if (fd_ < 0)
        return;
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
}
