#include "gui/eventloop.h"

#include <poll.h>

#include <cerrno>
#include <vector>

void TEventLoop::Watch(int fd, TCallback onReady, TReady ready) {
    watched_[fd] = {std::move(onReady), ready};
}

void TEventLoop::Unwatch(int fd) {
    watched_.erase(fd);
}

void TEventLoop::Quit(int status) {
    quit_ = true;
    status_ = status;
}

// The callbacks may watch and unwatch descriptors: each ready one is looked up again just
// before its callback runs, and a copy of the callback runs, so that it may replace itself.
int TEventLoop::Run(const TCallback& beforeWait, const TCallback& afterEach) {
    std::vector<pollfd> fds;
    while (!quit_) {
        beforeWait();
        if (quit_)
            break;
        fds.clear();
        for (const auto& [fd, watched] : watched_)
            fds.push_back(
                {fd, static_cast<short>(watched.Ready == TReady::Readable ? POLLIN : POLLOUT), 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            Quit(1);
            break;
        }
        for (const pollfd& p : fds) {
            if (p.revents == 0 || quit_)
                continue;
            const auto it = watched_.find(p.fd);
            if (it == watched_.end())
                continue;
            const TCallback callback = it->second.OnReady;
            callback();
            afterEach();
        }
    }
    return status_;
}
