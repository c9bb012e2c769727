#pragma once
#include <functional>

class TEventLoop;

// Key repeat on a timer descriptor watched in the event loop, armed only while a key is
// held: OnRepeat runs `delay` ms after Start and then `rate` times a second, until Stop.
class TWaylandKeyRepeat {
  public:
    TWaylandKeyRepeat(TEventLoop& loop, std::function<void()> onRepeat);
    ~TWaylandKeyRepeat();
    TWaylandKeyRepeat(const TWaylandKeyRepeat&) = delete;
    TWaylandKeyRepeat& operator=(const TWaylandKeyRepeat&) = delete;

    // A rate of 0 (or less) means no repeat.
    void Start(int rate, int delay);
    void Stop();

  private:
    TEventLoop& loop_;
    std::function<void()> onRepeat_;
    int fd_;
};
