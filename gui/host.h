#pragma once
#include "gui/rect.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class TApplication;
class TForm;

// What a form hands back after each input (TForm::TakeFrame).
struct TFrame {
    // The rectangles of the form's Client() whose pixels changed since the last frame, in
    // device pixels, inside the client area and not overlapping; after a scale change or a
    // redraw, the whole client. Empty when nothing changed.
    std::vector<TRect> Changed;
    // A handler asked to close the window and end the program (TForm::Close), or the host
    // delivered the window manager's close request.
    bool Close = false;
    // Windows-1252 text that a handler copied (TForm::CopyToClipboard), for the host to
    // offer as the clipboard from now on; none when nobody copied.
    std::optional<std::string> Copied;
};

// Where a form becomes a real window; tests run forms without any host.
//
// A host is the window system's side of the form and nothing more: it shows the form in
// one top-level window, delivers the window system's input, presents the pixels it is
// given and says what its display does. The rule of frames is not a host's: the host core
// (gui/hostcore.h) takes the form's frame after each input and after each other callback
// of the event loop, and hands its parts to the host's window (THostWindow). No host
// takes a frame itself.
//
// The inputs a host delivers to the core (THostCore), on the thread of the application's
// event loop:
//   - the pointer: moves, left presses and releases, in device pixels of the client area;
//   - keys: each press offered to the reader first (KeptByReader), then, unless kept, the
//     program's key it means (gui/hosts/keystroke.h), if any;
//   - the window system's request to close the window;
//   - a new device scale for the window;
//   - the window gaining or losing activation;
//   - and anything of the window's own that changed (Changed): an exposure, which it
//     answers by re-sending the form's Client() there when it presents the next frame; a
//     title bar it draws; a new size.
class THost {
  public:
    virtual ~THost() = default;
    // Connects to the display; true on success, otherwise Error() says why in a few words.
    // Run connects itself if nobody called this first.
    virtual bool Open() = 0;
    virtual const std::string& Error() const = 0;
    // Device pixels per logical pixel that a new window would have, 1 to kMaxDeviceScale;
    // 1 while the display is not open.
    virtual int DeviceScale() const = 0;
    // Shows the form in a top-level window and has the host core run the application's
    // event loop with it (RunHostCore) until the window is closed; returns the process exit
    // status. When the display is missing or lost it writes one line to standard error
    // and ends with a non-zero status.
    virtual int Run(TApplication& application, TForm& form) = 0;
};

// The host's window, as the host core drives it. The host delivers the input that its
// own descriptors bring, in the callbacks it watches on the application's loop; the core
// takes the frame after each of those callbacks and before each wait.
class THostWindow {
  public:
    virtual ~THostWindow() = default;
    // Before each wait: delivers the input already read from the display but not yet
    // handled.
    virtual void HandlePending() = 0;
    // Sends every request queued for the display; true when input arrived meanwhile, and
    // HandlePending runs again.
    virtual bool Flush() = 0;
    // Presents a frame: the rectangles of the form's Client() that changed, in device
    // pixels (and anything of its own that changed, such as a title bar it draws), after
    // taking the client's size first when that changed. The first frame is not presented:
    // the host shows the whole client when the window first shows.
    virtual void Present(std::span<const TRect> changed) = 0;
    // Offers the copied Windows-1252 text as the clipboard, from the last input's time on.
    virtual void Offer(const std::string& text) = 0;
    // Whether the window shows the form's first frame.
    virtual bool Shown() const = 0;
};
