#include "gui/x11/window.h"

#include "gui/application.h"
#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/hostcore.h"
#include "gui/x11/blit.h"
#include "gui/x11/clipboard.h"
#include "gui/x11/drop.h"
#include "gui/x11/keyboard.h"
#include "gui/x11/paste.h"
#include "gui/x11/startup.h"
#include "gui/x11/toplevel.h"

#include <X11/Xatom.h>

#include <span>
#include <utility>
#include <vector>

namespace {

bool IsCloseRequest(const XClientMessageEvent& e, const TX11Atoms& atoms) {
    return e.message_type == atoms.WmProtocols && e.format == 32 &&
           static_cast<Atom>(e.data.l[0]) == atoms.WmDeleteWindow;
}

// The server paints exposed areas in the window's background, the form's Color, before it
// reports them. For the exposures of the window's first mapping, which bring the first
// frame, only what differs from that background is sent. Later exposures are sent whole.
enum class TX11Exposures { First, FirstSeriesEnded, Later };

// One window's events, delivered to its form, and the frames the host core takes from it
// presented.
class TX11Window final : public THostWindow {
  public:
    TX11Window(const TX11Connection& display, Window w, TForm& form, THostCore& core,
               TEventLoop& loop, const std::string& startupId)
        : display_(display), d_(display.Get()), w_(w), form_(form), core_(core), loop_(loop),
          clipboard_(d_, w), paste_(d_, w, Arrived()),
          drop_(d_, w, display.Atoms(), form.DropTypes, Arrived()), startupId_(startupId) {
        form_.ScreenOrigin = [this] { return Origin(); };
        loop_.Watch(ConnectionNumber(d_), [this] { Read(); });
    }
    ~TX11Window() override {
        loop_.Unwatch(ConnectionNumber(d_));
        form_.ScreenOrigin = nullptr;
    }
    TX11Window(const TX11Window&) = delete;
    TX11Window& operator=(const TX11Window&) = delete;

    // Handling an event may queue requests, and flushing them may read more events. Xlib's
    // queue is read without its lock: only this thread uses the connection.
    void HandlePending() override {
        while (!loop_.Ending() && QLength(d_) > 0)
            HandleNext();
    }

    // A flush also reads the connection, so it is left out when no request was made since
    // the last one: most inputs (a move over the form that changes nothing) make none, and
    // would otherwise cost an empty read each.
    bool Flush() override {
        if (NextRequest(d_) != flushedUpTo_) {
            XFlush(d_);
            flushedUpTo_ = NextRequest(d_);
        }
        return QLength(d_) > 0;
    }

    bool Shown() const override { return exposures_ == TX11Exposures::Later; }

    void Offer(const std::string& text) override { clipboard_.Own(text, lastTime_); }

    // The clipboard is asked at the time of the key press that asked for the paste.
    void Paste(const std::vector<std::string>& types) override { paste_.Paste(types, lastTime_); }

    void Present(std::span<const TRect> changed) override {
        const TBitmap& client = form_.Client();
        if (client.Width() != width_ || client.Height() != height_) {
            width_ = client.Width();
            height_ = client.Height();
            SetMinimumSize(d_, w_, form_); // first, so that a smaller size is taken
            XResizeWindow(d_, w_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        }
        for (const TRect& r : changed)
            PutPixels(display_, w_, client, r);
        PutExposed();
    }

  private:
    // The connection is readable: read what arrived, without blocking, and handle it.
    void Read() {
        XEventsQueued(d_, QueuedAfterReading);
        HandlePending();
    }

    void HandleNext() {
        XEvent e;
        XNextEvent(d_, &e);
        Deliver(e);
    }

    // What a paste or a drop brings reaches the form through the core.
    std::function<void(const TArrivedData&)> Arrived() {
        return [this](const TArrivedData& data) { core_.DataArrived(data); };
    }

    // Hands an event to the form through the core, or serves it.
    void Deliver(XEvent& e) {
        if (paste_.Handle(e) || drop_.Handle(e))
            return;
        switch (e.type) {
        case Expose:
            Exposed(e.xexpose);
            break;
        case MotionNotify: {
            const XMotionEvent m = LatestMotion(e.xmotion);
            lastTime_ = m.time;
            core_.MouseMove(m.x, m.y);
            break;
        }
        case ButtonPress:
        case ButtonRelease:
            lastTime_ = e.xbutton.time;
            if (e.xbutton.button != Button1)
                break;
            if (e.type == ButtonPress)
                core_.MouseDown(e.xbutton.x, e.xbutton.y);
            else
                core_.MouseUp(e.xbutton.x, e.xbutton.y);
            break;
        case KeyPress:
            PressKey(e.xkey);
            break;
        case KeyRelease: // only a reader hears it
            core_.KeptByReader(KeyPressOf(e.xkey));
            break;
        case FocusIn:
        case FocusOut:
            if (e.xfocus.detail != NotifyPointer)
                core_.SetActive(e.type == FocusIn);
            break;
        case PropertyNotify:
            ResourcesChanged(e.xproperty);
            break;
        case SelectionRequest:
            clipboard_.Answer(e.xselectionrequest);
            break;
        case SelectionClear:
            clipboard_.Lost(e.xselectionclear);
            break;
        case ClientMessage:
            if (IsCloseRequest(e.xclient, display_.Atoms()))
                core_.Close();
            break;
        case DestroyNotify:
            // Another client (a session manager, a window manager's kill) destroyed it.
            if (e.xdestroywindow.window == w_)
                loop_.Quit(0);
            break;
        }
    }

    // The last of the motion events queued right behind `motion`: a burst of moves read
    // together is handled as one move to where the pointer ended up. Other events keep
    // their place. Only what Xlib has read is looked at: reading again for more would cost
    // every move an empty read of the connection.
    XMotionEvent LatestMotion(XMotionEvent motion) {
        XEvent next;
        while (QLength(d_) > 0) {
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

    // Exposed areas are sent with the next frame, after what changed before them.
    void Exposed(const XExposeEvent& e) {
        const TRect exposed{e.x, e.y, e.x + e.width, e.y + e.height};
        if (exposures_ == TX11Exposures::Later) {
            exposed_.push_back(exposed);
            if (e.count == 0)
                core_.Changed();
            return;
        }
        firstExposed_.push_back(exposed);
        if (e.count == 0) { // the last of the series
            exposures_ = TX11Exposures::FirstSeriesEnded;
            core_.Changed();
        }
    }

    void PutExposed() {
        for (const TRect& exposed : std::exchange(firstExposed_, {}))
            for (const TRect& r : form_.InkWithin(exposed))
                PutPixels(display_, w_, form_.Client(), r);
        for (const TRect& r : std::exchange(exposed_, {}))
            PutPixels(display_, w_, form_.Client(), r);
        if (exposures_ == TX11Exposures::FirstSeriesEnded) {
            exposures_ = TX11Exposures::Later;
            EndStartup(d_, w_, startupId_);
        }
    }

    // A copy takes the clipboard at the time of the key press that asked for it.
    void PressKey(XKeyEvent& press) {
        lastTime_ = press.time;
        if (core_.KeptByReader(KeyPressOf(press)))
            return;
        if (const auto stroke = KeyStrokeOf(KeySymOf(press), press.state))
            core_.KeyDown(stroke->Key, stroke->Shift);
    }

    // Desktops' settings daemons and xrdb write a changed Xft.dpi into the root window's
    // resources; the same scale changes nothing.
    void ResourcesChanged(const XPropertyEvent& e) {
        if (e.window == DefaultRootWindow(d_) && e.atom == XA_RESOURCE_MANAGER)
            core_.SetScale(display_.CurrentDeviceScale());
    }

    const TX11Connection& display_;
    Display* d_;
    Window w_;
    TForm& form_;
    THostCore& core_;
    TEventLoop& loop_;
    TX11Clipboard clipboard_;
    TX11Paste paste_;
    TX11Drop drop_;
    std::string startupId_;
    TX11Exposures exposures_ = TX11Exposures::First;
    std::vector<TRect> firstExposed_, exposed_; // not yet sent
    Time lastTime_ = CurrentTime;               // of the last event with a time: a copy takes it
    unsigned long flushedUpTo_ = 0;             // NextRequest at the last flush
    int width_ = form_.Client().Width(), height_ = form_.Client().Height(); // the window's
};

} // namespace

int RunWindow(const TX11Connection& display, Window w, TApplication& application, TForm& form,
              const std::string& startupId) {
    THostCore core(application.Loop, form);
    TX11Window window(display, w, form, core, application.Loop, startupId);
    return RunHostCore(application, core, window);
}
