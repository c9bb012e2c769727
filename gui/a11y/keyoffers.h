#pragma once
// Key events offered to the registry, which hands them to the readers' listeners and says
// whether one of them keeps the key. They go on a connection of their own, so that neither
// a queue of replies nor a flood of calls on the bridge's connection holds them up.
#include "gui/a11y/sdbus.h"
#include "gui/keys.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>

class TKeyOffers {
  public:
    explicit TKeyOffers(const std::string& address);
    bool Connected() const { return bus_ != nullptr; }
    int Fd() const { return sd_bus_get_fd(bus_.get()); }

    // Offers a press or a release; true when a reader keeps the key (a release: when one
    // kept its press). Waits for the answer at most kWait, and not at all while an offer
    // is left unanswered that long, until the registry answers again. Meanwhile, `serve`
    // is called whenever `other` (a descriptor) is ready for `events` (poll's), so that a
    // reader may ask about the window before it answers, until it returns false.
    bool Offer(const TKeyPress& key, int other, short events, const std::function<bool()>& serve);
    // Reads the answers that came late, from the loop, up to `limit` messages; the number
    // read, or -1 when the bus hung up.
    int Process(int limit);

    static constexpr std::chrono::milliseconds kWait{1000};

  private:
    static int OnAnswer(sd_bus_message* reply, void* userdata, sd_bus_error* error);
    // Waits until the answer to `cookie` is in or the deadline passes.
    void Await(std::uint64_t cookie, int other, short events, const std::function<bool()>& serve);

    TBus bus_;
    bool answering_ = true;      // the registry answered the last offer in time
    std::uint64_t answered_ = 0; // the cookie of the last offer answered
    bool consumed_ = false;      // what that answer said
    std::set<unsigned> kept_;    // the key codes whose press a reader kept
};
