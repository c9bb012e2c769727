/*
 * Ties one sd-bus connection to the site's loop through two descriptors, the bus socket and an
 * eventfd, which both run the same wake-up callback. Serve handles messages and Watch then picks
 * the socket's direction; Serve's early stop on a full queue relies on that, as it asks for no
 * further wake-up itself.
 */
#include "gui/a11y/buspump.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

TBusPump::TBusPump(TBridgeSite& site, sd_bus* bus, std::function<void()> onWake)
    : site_(site), bus_(bus), onWake_(std::move(onWake)), fd_(sd_bus_get_fd(bus)) {
    // The eventfd is made only for a valid socket, so moreFd_ alone tells Started and the
    // destructor whether anything is watched.
    if (fd_ < 0 || (moreFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) < 0)
        return;
    site_.Watch(fd_, onWake_, TReady::Readable);
    site_.Watch(moreFd_, onWake_, TReady::Readable);
    Watch();
}

TBusPump::~TBusPump() {
    if (moreFd_ < 0)
        return;
    site_.Unwatch(fd_);
    site_.Unwatch(moreFd_);
    close(moreFd_);
}

bool TBusPump::Serve() {
    eventfd_t more = 0;
    // Cleared before the loop, so that a More() below stays pending; the descriptor is
    // non-blocking, so a zero counter does not stall here.
    eventfd_read(moreFd_, &more);
    std::uint64_t queued = 0;
    for (int n = 0; n < kMessagesPerWake; ++n) {
        const int r = sd_bus_process(bus_, nullptr);
        if (r < 0)
            return false;
        if (r == 0)
            return true;
        // While the bus takes no more, one message a wake-up, which writes what it can.
        if (sd_bus_get_n_queued_write(bus_, &queued) >= 0 && queued > kMaxQueued)
            return true;
    }
    More(); // the loop comes back once it has seen to the rest
    return true;
}

void TBusPump::More() {
    eventfd_write(moreFd_, 1);
}

void TBusPump::Watch() {
    std::uint64_t queued = 0;
    const bool writing = sd_bus_get_n_queued_write(bus_, &queued) >= 0 && queued > 0;
    if (writing == writing_)
        return;
    writing_ = writing;
    site_.Watch(fd_, onWake_, writing ? TReady::Writable : TReady::Readable);
}
