#include "gui/x11/window.h"

#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/screen.h"
#include "gui/x11/blit.h"
#include "gui/x11/clipboard.h"
#include "gui/x11/keyboard.h"
#include "gui/x11/startup.h"

#include <X11/Xatom.h>

#include <utility>

namespace {

bool IsCloseRequest(const XClientMessageEvent& e, const TX11Atoms& atoms) {
    return e.message_type == atoms.WmProtocols && e.format == 32 &&
           static_cast<Atom>(e.data.l[0]) == atoms.WmDeleteWindow;
}

// The server paints exposed areas in the window's background, the form's Color, before it
// reports them. For the exposures of the window's first mapping, which bring the first
// frame, only what differs from that background is sent. Later exposures are sent whole.
enum class TX11Exposures { First, Later };

// One window's events, delivered to its form, and the form's frames acted on.
class TX11Window {
  public:
    TX11Window(const TX11Connection& display, Window w, TForm& form, TEventLoop& loop,
               const std::string& startupId, std::function<void()> onShown)
        : display_(display), d_(display.Get()), w_(w), form_(form), loop_(loop), clipboard_(d_, w),
          startupId_(startupId), onShown_(std::move(onShown)) {
        form_.ScreenOrigin = [this] { return Origin(); };
    }
    ~TX11Window() { form_.ScreenOrigin = nullptr; }
    TX11Window(const TX11Window&) = delete;
    TX11Window& operator=(const TX11Window&) = delete;

    // Before each wait: nothing read or written may wait behind the poll. Handling an event
    // may queue requests, and flushing them may read more events. Once the first frame has
    // gone out, the window shows.
    void HandleQueued() {
        do {
            while (!closed_ && XEventsQueued(d_, QueuedAlready) > 0)
                HandleNext();
            XFlush(d_);
        } while (!closed_ && XEventsQueued(d_, QueuedAlready) > 0);
        if (exposures_ == TX11Exposures::Later && onShown_)
            std::exchange(onShown_, nullptr)();
    }

    // The connection is readable: read what arrived, without blocking, and handle it.
    void Read() {
        XEventsQueued(d_, QueuedAfterReading);
        while (!closed_ && XEventsQueued(d_, QueuedAlready) > 0)
            HandleNext();
    }

    // Acts on the form's frame: the copy, the close, the pixels.
    void Act() {
        if (closed_)
            return;
        TFrame frame = form_.TakeFrame();
        if (frame.Copied)
            clipboard_.Own(*frame.Copied, lastTime_);
        if (frame.Close)
            return End();
        const TBitmap& client = form_.Client();
        if (client.Width() != width_ || client.Height() != height_) {
            width_ = client.Width();
            height_ = client.Height();
            XResizeWindow(d_, w_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        }
        for (const TRect& r : frame.Changed)
            PutPixels(display_, w_, client, r);
    }

  private:
    void End() {
        closed_ = true;
        loop_.Quit(0);
    }

    void HandleNext() {
        XEvent e;
        XNextEvent(d_, &e);
        if (Deliver(e))
            Act();
    }

    // Hands an event to the form or serves it; true when it was an input to the form.
    bool Deliver(XEvent& e) {
        switch (e.type) {
        case Expose:
            PutExposed(e.xexpose);
            return true;
        case MotionNotify: {
            const XMotionEvent m = LatestMotion(e.xmotion);
            lastTime_ = m.time;
            form_.MouseMove(Logical(m.x), Logical(m.y));
            return true;
        }
        case ButtonPress:
        case ButtonRelease:
            lastTime_ = e.xbutton.time;
            if (e.xbutton.button != Button1)
                return false;
            if (e.type == ButtonPress)
                form_.MouseDown(Logical(e.xbutton.x), Logical(e.xbutton.y));
            else
                form_.MouseUp(Logical(e.xbutton.x), Logical(e.xbutton.y));
            return true;
        case KeyPress:
            return PressKey(e.xkey);
        case FocusIn:
        case FocusOut:
            if (e.xfocus.detail == NotifyPointer)
                return false;
            form_.SetActive(e.type == FocusIn);
            return true;
        case PropertyNotify:
            return ResourcesChanged(e.xproperty);
        case SelectionRequest:
            clipboard_.Answer(e.xselectionrequest);
            return false;
        case SelectionClear:
            clipboard_.Lost(e.xselectionclear);
            return false;
        case ClientMessage:
            if (!IsCloseRequest(e.xclient, display_.Atoms()))
                return false;
            form_.Close();
            return true;
        case DestroyNotify:
            // Another client (a session manager, a window manager's kill) destroyed it.
            if (e.xdestroywindow.window == w_)
                End();
            return false;
        }
        return false;
    }

    // The last of the motion events queued right behind `motion`: a burst of moves is
    // handled as one move to where the pointer ended up. Other events keep their place.
    XMotionEvent LatestMotion(XMotionEvent motion) {
        XEvent next;
        while (XEventsQueued(d_, QueuedAfterReading) > 0) {
            XPeekEvent(d_, &next);
            if (next.type != MotionNotify)
                break;
            XNextEvent(d_, &next);
            motion = next.xmotion;
        }
        return motion;
    }

    // Where the window's top-left corner is on the root window now: one round trip, asked
    // only by readers.
    std::optional<TPoint> Origin() const {
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(d_, w_, DefaultRootWindow(d_), 0, 0, &x, &y, &child))
            return std::nullopt;
        return TPoint{x, y};
    }

    // The form takes the pointer in logical pixels; those of a held button may be negative.
    int Logical(int device) const { return DeviceToLogical(device, form_.Scale()); }

    void PutExposed(const XExposeEvent& e) {
        const TRect exposed{e.x, e.y, e.x + e.width, e.y + e.height};
        if (exposures_ == TX11Exposures::Later) {
            PutPixels(display_, w_, form_.Client(), exposed);
            return;
        }
        for (const TRect& r : form_.InkWithin(exposed))
            PutPixels(display_, w_, form_.Client(), r);
        if (e.count == 0) { // the last of the series
            exposures_ = TX11Exposures::Later;
            EndStartup(d_, w_, startupId_);
        }
    }

    // A copy takes the clipboard at the time of the key press that asked for it.
    bool PressKey(XKeyEvent& press) {
        lastTime_ = press.time;
        if (form_.KeyFilter && form_.KeyFilter(KeyPressOf(press)))
            return true; // a reader kept it; what the reader asked meanwhile is drawn
        const auto stroke = KeyStrokeOf(KeySymOf(press), press.state);
        if (!stroke)
            return false;
        form_.KeyDown(stroke->Key, stroke->Shift);
        return true;
    }

    // Desktops' settings daemons and xrdb write a changed Xft.dpi into the root window's
    // resources; the same scale changes nothing.
    bool ResourcesChanged(const XPropertyEvent& e) {
        if (e.window != DefaultRootWindow(d_) || e.atom != XA_RESOURCE_MANAGER)
            return false;
        form_.SetScale(display_.CurrentDeviceScale());
        return true;
    }

    const TX11Connection& display_;
    Display* d_;
    Window w_;
    TForm& form_;
    TEventLoop& loop_;
    TX11Clipboard clipboard_;
    std::string startupId_;
    TX11Exposures exposures_ = TX11Exposures::First;
    std::function<void()> onShown_; // until it is called
    Time lastTime_ = CurrentTime;   // of the last event with a time: a copy takes it
    int width_ = form_.Client().Width(), height_ = form_.Client().Height(); // the window's
    bool closed_ = false;
};

} // namespace

int RunEventLoop(const TX11Connection& display, Window w, TForm& form, TEventLoop& loop,
                 const std::string& startupId, std::function<void()> onShown) {
    TX11Window events(display, w, form, loop, startupId, std::move(onShown));
    const int connection = ConnectionNumber(display.Get());
    loop.Watch(connection, [&events] { events.Read(); });
    const int status = loop.Run([&events] { events.HandleQueued(); }, [&events] { events.Act(); });
    loop.Unwatch(connection);
    return status;
}
