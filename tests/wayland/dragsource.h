#pragma once
// A client of the test's own that drags data onto other windows: a white window, which a
// press of the pointer over it starts dragging from, offering the data in one MIME type.
// It runs on a thread of its own until it goes.
#include <atomic>
#include <string>
#include <thread>

struct wl_display;

class TDragSource {
  public:
    // Connects to the compositor at `socket` with a window of app id `appId`; Failed() if
    // it cannot.
    TDragSource(const std::string& socket, const std::string& appId, std::string type,
                std::string bytes);
    ~TDragSource();
    TDragSource(const TDragSource&) = delete;
    TDragSource& operator=(const TDragSource&) = delete;

    bool Failed() const { return failed_; }
    // Whether the compositor has handled the start of a drag, which a press starts.
    bool Dragging() const { return dragging_; }
    // Whether the window under the drag has said it takes the data in its type.
    bool Accepted() const { return accepted_; }
    // Whether the window the data was dropped on has said it finished with it.
    bool Finished() const { return finished_; }

    struct TParts; // the protocol objects, for its listeners

  private:
    void Run();

    wl_display* display_ = nullptr;
    TParts* parts_ = nullptr;
    bool failed_ = true;
    std::atomic<bool> accepted_ = false, finished_ = false, dragging_ = false, stop_ = false;
    std::thread thread_;
};
