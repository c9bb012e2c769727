#pragma once
#include <wayland-client.h>

#include <functional>
#include <optional>
#include <string>

class TEventLoop;

// Reading an offer's bytes in one type: the offering client writes them into a pipe,
// which the loop reads as they come, so that a slow or large offer never blocks it.
class TWaylandOfferRead {
  public:
    // The bytes, or none when the pipe failed or brought too many.
    using TDone = std::function<void(std::optional<std::string> bytes)>;

    explicit TWaylandOfferRead(TEventLoop& loop) : loop_(loop) {}
    ~TWaylandOfferRead() { Stop(); }
    TWaylandOfferRead(const TWaylandOfferRead&) = delete;
    TWaylandOfferRead& operator=(const TWaylandOfferRead&) = delete;

    // Asks for the offer in `type`; `done` is called once the writer has closed the pipe.
    // A reading still under way is dropped.
    void Start(wl_data_offer* offer, const std::string& type, TDone done);

  private:
    void Read();
    void End(std::optional<std::string> bytes);
    void Stop();

    TEventLoop& loop_;
    int fd_ = -1; // the pipe's end read, while a reading is under way
    std::string bytes_;
    TDone done_;
};
