#pragma once
#include <chrono>
#include <functional>

class TEventLoop;

// A limit on a wait at start-up, on a timer descriptor watched in the event loop: onPassed
// runs once `limit` has passed, unless the object is destroyed first (what it waited for
// came).
class TWaylandDeadline {
  public:
    TWaylandDeadline(TEventLoop& loop, std::chrono::milliseconds limit,
                     std::function<void()> onPassed);
    ~TWaylandDeadline();
    TWaylandDeadline(const TWaylandDeadline&) = delete;
    TWaylandDeadline& operator=(const TWaylandDeadline&) = delete;

  private:
    TEventLoop& loop_;
    int fd_;
};
