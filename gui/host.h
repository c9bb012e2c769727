#pragma once
#include "gui/rect.h"

#include <optional>
#include <string>
#include <vector>

class TApplication;
class TForm;

// What a form hands back to its host after each input (TForm::TakeFrame).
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
// The contract between a form and its host. The host delivers these inputs to the form,
// on the thread that runs the application's event loop:
//   - the pointer: TForm::MouseMove, MouseDown, MouseUp, in logical client pixels (a
//     device position divided by the form's scale, rounded towards minus infinity);
//   - keys: TForm::KeyDown, each press offered to TForm::KeyFilter first when one is set
//     (a key it consumes is not delivered);
//   - the window system's request to close the window: TForm::Close;
//   - a new device scale for the window: TForm::SetScale;
//   - an exposure: nothing is called; the host re-sends the form's Client() there;
//   - the window gaining or losing activation: TForm::SetActive;
//   - and the callback of every descriptor registered on the application's event loop.
// After each of them, and only then, it takes one frame (TForm::TakeFrame) and acts on all
// of it, whichever handler asked: it sends the changed rectangles of Client(), resizing
// the window first when the client's device size changed; it offers the copied text; and
// when Close is set it closes the window and Run returns 0. Once the window shows the
// form's first frame, it fires TApplication::OnShown.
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
    // Shows the form in a top-level window and runs the application's event loop until the
    // window is closed; returns the process exit status. When the display is missing or
    // lost it writes one line to standard error and ends with a non-zero status.
    virtual int Run(TApplication& application, TForm& form) = 0;
};
