#pragma once
#include "module/export.h"

#include <functional>
#include <map>

// Whether a descriptor is watched until it can be read from, or written to.
enum class TReady { Readable, Writable };

// The program's one event loop: it waits, with poll and no timeout, until one of the file
// descriptors watched is ready (or hung up, or in error), then runs that descriptor's
// callback on the loop's thread. Nothing runs, and no CPU is used, while nothing happens; a
// part that needs a timer watches a timer descriptor that it arms only while needed.
class OHMERLY_FOR_MODULES TEventLoop {
  public:
    using TCallback = std::function<void()>;

    // Runs onReady whenever fd is ready, until Unwatch(fd). Watching a descriptor again
    // replaces its callback. May be called from a callback, also for its own descriptor.
    void Watch(int fd, TCallback onReady, TReady ready = TReady::Readable);
    void Unwatch(int fd);

    // Until Quit: calls beforeWait, waits for the watched descriptors, then runs the
    // callback of each one that is ready, calling afterEach after every callback. Returns
    // the status given to Quit.
    int Run(const TCallback& beforeWait, const TCallback& afterEach);
    // Ends Run once the current callback returns.
    void Quit(int status);
    // Whether Quit was called: Run is ending.
    bool Ending() const { return quit_; }

  private:
    struct TWatched {
        TCallback OnReady;
        TReady Ready;
    };
    std::map<int, TWatched> watched_;
    bool quit_ = false;
    int status_ = 0;
};
