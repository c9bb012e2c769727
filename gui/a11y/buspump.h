#pragma once
// One bus connection served on the program's event loop without ever holding it up: each
// wake-up handles at most kMessagesPerWake messages and has the loop come back for the
// rest once it has seen to everything else; what waits to be written is sent as the
// socket takes it, and while more than kMaxQueued messages wait, one message is handled a
// wake-up, so that a peer that reads nothing cannot make the queue grow.
#include "gui/a11y/sdbus.h"
#include "gui/a11y/site.h"

#include <cstdint>
#include <functional>

class TBusPump {
  public:
    // Watches `bus`'s connection on the site's loop; onWake runs whenever there is work,
    // and should call Serve (with anything else of its own) and then Watch.
    TBusPump(TBridgeSite& site, sd_bus* bus, std::function<void()> onWake);
    ~TBusPump();
    TBusPump(const TBusPump&) = delete;
    TBusPump& operator=(const TBusPump&) = delete;

    // Whether the connection is watched.
    bool Started() const { return moreFd_ >= 0; }
    int Fd() const { return fd_; }
    // Whether the connection is watched for room to write, not for messages to read.
    bool Writing() const { return writing_; }

    // Handles what the bus brought, up to kMessagesPerWake messages. False when the bus
    // hung up.
    bool Serve();
    // Has the loop wake up once more, for work left that Serve does not see.
    void More();
    // Watches the connection for what it waits for: readable while nothing waits to be
    // written, else writable. Called after anything that may have queued a message.
    void Watch();

    static constexpr int kMessagesPerWake = 64;
    static constexpr std::uint64_t kMaxQueued = 64;

  private:
    TBridgeSite& site_;
    sd_bus* bus_;
    std::function<void()> onWake_;
    int fd_;
    int moreFd_ = -1;      // readable while messages wait that the last wake-up left
    bool writing_ = false; // the connection is watched for room to write
};
