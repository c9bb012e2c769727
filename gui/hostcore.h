#pragma once
// The rule of frames, written once for every host: after every input, one frame, whose
// changed rectangles are presented, whose copied text is offered, whose paste request the
// window carries out and whose close request ends the loop; after every other callback of
// the event loop, in which the form may have changed as well (fonts loaded, a reader's
// request), one frame too; never two for one.
#include "gui/host.h"
#include "gui/keys.h"
#include "module/export.h"

#include <functional>

class TEventLoop;

class OHMERLY_FOR_MODULES THostCore {
  public:
    THostCore(TEventLoop& loop, TForm& form);

    // Takes the first frame, which the window shows whole when it first shows, then runs
    // the loop with `window` until the form closes the window (status 0) or anyone else
    // ends the loop (its status). Once the window shows, onShown is called.
    int Run(THostWindow& window, std::function<void()> onShown);
    // Takes the first frame as Run does, without running the loop: for a host whose window
    // system calls it back itself (a browser), each input framed as it is delivered.
    void Attach(THostWindow& window);

    // The inputs a host delivers (gui/host.h), each followed by its frame. The pointer is
    // in device pixels of the client area, any coordinates, and reaches the form in its
    // logical pixels at its scale, zoom included.
    void MouseMove(int x, int y);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    // Offers a key press or release to the form's KeyFilter; true when a reader kept it,
    // and then its frame shows what the reader asked meanwhile.
    bool KeptByReader(const TKeyPress& press);
    void KeyDown(TKey key, TShift shift);
    void Close();
    // The display's scale for the window, as the host learns it; the form takes it times
    // its zoom. The zoom keys (gui/zoom.h) step the zoom and reach no form.
    void SetScale(int scale);
    void SetActive(bool active);
    // Data of a MIME type arrived: the clipboard's after a paste, or a drop.
    void DataArrived(const TArrivedData& data);
    // Something of the window's own changed (an exposure, its size, a title bar it
    // draws): the next frame presents it. Also what a host whose window system calls it
    // back without this core's loop calls after each callback.
    void Changed();

  private:
    void BeforeWait();
    void AfterCallback();
    void Act();
    void SetZoom(int zoom);

    TEventLoop& loop_;
    TForm& form_;
    int deviceScale_;               // the display's, for the window
    int zoom_ = 1;                  // gui/zoom.h: the form is drawn at deviceScale_ * zoom_
    THostWindow* window_ = nullptr; // while Run runs
    std::function<void()> onShown_; // until it is called
    bool framed_ = false;           // a frame was taken in this callback
};

// Runs `window` on the application's loop with `core` (THostCore::Run), firing the
// application's OnShown once the window shows.
OHMERLY_FOR_MODULES int RunHostCore(TApplication& application, THostCore& core,
                                    THostWindow& window);
