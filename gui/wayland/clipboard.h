#pragma once
#include <wayland-client.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class TEventLoop;

// The clipboard selection, offered from a copy until another client takes it: the text
// as text/plain;charset=utf-8, text/plain and UTF8_STRING in UTF-8, and as TEXT and STRING
// in ISO 8859-1. Each reader gets the bytes through its pipe without blocking the loop: what
// does not fit is written as the pipe drains, and a reader that closes early ends nothing
// (SIGPIPE must be ignored).
class TWaylandClipboard {
  public:
    TWaylandClipboard(wl_data_device_manager* manager, wl_seat* seat, TEventLoop& loop);
    ~TWaylandClipboard();
    TWaylandClipboard(const TWaylandClipboard&) = delete;
    TWaylandClipboard& operator=(const TWaylandClipboard&) = delete;

    // Offers this Windows-1252 text, for the input event with `serial` that asked for it.
    void Offer(const std::string& text, std::uint32_t serial);

  private:
    static const wl_data_source_listener kSource;
    static const wl_data_device_listener kDevice;
    void Send(const char* mimeType, int fd);
    void Write(int fd);
    void Finish(int fd);

    wl_data_device_manager* manager_;
    wl_data_device* device_;
    TEventLoop& loop_;
    wl_data_source* source_ = nullptr;
    std::string utf8_, latin1_;
    struct TWaylandWriting {
        std::string Bytes;
        std::size_t Written = 0;
    };
    std::map<int, TWaylandWriting> writing_; // by descriptor
};
