/*
 * Moves an offer's bytes through a non-blocking pipe: Start hands the write end to the compositor
 * and watches the other, Read gathers what has come each time the loop wakes it, and End reports
 * the outcome once.
 */
#include "gui/wayland/offerread.h"

#include "gui/eventloop.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace {

// More than any picture the program reads; a larger offer is dropped.
constexpr std::size_t kMostBytes = 256u << 20;

} // namespace

void TWaylandOfferRead::Start(wl_data_offer* offer, const std::string& type, TDone done) {
    // A reading dropped here never has its callback run.
    Stop();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return done(std::nullopt);
    wl_data_offer_receive(offer, type.c_str(), fds[1]);
    close(fds[1]); // the compositor has its own copy once the request is sent
    fd_ = fds[0];
    done_ = std::move(done);
    loop_.Watch(fd_, [this] { Read(); });
}

void TWaylandOfferRead::Read() {
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t n = read(fd_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // End of file, which comes only once every copy of the write end is closed.
        if (n == 0)
            return End(std::exchange(bytes_, {}));
        if (n < 0 || bytes_.size() + static_cast<std::size_t>(n) > kMostBytes)
            return End(std::nullopt);
        bytes_.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

void TWaylandOfferRead::End(std::optional<std::string> bytes) {
    // Taken out before Stop clears it, and called last, so that a Start made from the callback
    // finds no reading under way.
    TDone done = std::exchange(done_, nullptr);
    Stop();
    done(std::move(bytes));
}

void TWaylandOfferRead::Stop() {
    if (fd_ < 0)
        return;
    loop_.Unwatch(fd_);
    close(fd_);
    fd_ = -1;
    bytes_.clear();
    done_ = nullptr;
}
