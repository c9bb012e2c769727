#include "gui/x11/eventloop.h"

#include "gui/form.h"
#include "gui/screen.h"
#include "gui/x11/blit.h"
#include "gui/x11/clipboard.h"
#include "gui/x11/keymap.h"

namespace {

bool IsCloseRequest(const XClientMessageEvent& e, const TAtoms& atoms) {
    return e.message_type == atoms.WmProtocols && e.format == 32 &&
           static_cast<Atom>(e.data.l[0]) == atoms.WmDeleteWindow;
}

// The last of the motion events queued right behind `motion`: a burst of moves is handled
// as one move to where the pointer ended up. Other events keep their place in the queue.
XMotionEvent LatestMotion(Display* d, XMotionEvent motion) {
    XEvent next;
    while (XEventsQueued(d, QueuedAfterReading) > 0) {
        XPeekEvent(d, &next);
        if (next.type != MotionNotify)
            break;
        XNextEvent(d, &next);
        motion = next.xmotion;
    }
    return motion;
}

// The form takes the pointer in logical pixels; those of a held button may be negative.
int Logical(int device, const TForm& form) {
    return DeviceToLogical(device, form.Scale());
}

void PutChanges(const TDisplay& display, Window w, TForm& form) {
    for (const TRect& r : form.TakeFrame().Changed)
        PutPixels(display, w, form.Client(), r);
}

// The server paints exposed areas in the window's background, the form's Color, before it
// reports them. For the exposures of the window's first mapping, which bring the first
// frame, only what differs from that background is sent: a quarter to a half of the
// client. Whatever the form changes meanwhile is sent whole, as always. Later exposures
// are sent whole.
enum class TExposures { First, Later };

void PutExposed(const TDisplay& display, Window w, const TForm& form, const XExposeEvent& e,
                TExposures& exposures, const std::function<void()>& onShown) {
    const TRect exposed{e.x, e.y, e.x + e.width, e.y + e.height};
    if (exposures == TExposures::Later) {
        PutPixels(display, w, form.Client(), exposed);
        return;
    }
    for (const TRect& r : form.InkWithin(exposed))
        PutPixels(display, w, form.Client(), r);
    if (e.count == 0) { // the last of the series: the window shows the first frame
        exposures = TExposures::Later;
        XFlush(display.Get());
        if (onShown)
            onShown();
    }
}

enum class TAfterKey { KeepRunning, Close };

// A copy takes the clipboard at the time of the key press that asked for it.
TAfterKey PressKey(const TDisplay& display, Window w, TForm& form, TClipboard& clipboard,
                   XKeyEvent& press) {
    if (form.KeyFilter && form.KeyFilter(KeyPressOf(press)))
        return TAfterKey::KeepRunning;
    const auto stroke = KeyStrokeOf(KeySymOf(press), press.state);
    if (!stroke)
        return TAfterKey::KeepRunning;
    form.KeyDown(stroke->Key, stroke->Shift);
    TFrame frame = form.TakeFrame();
    if (frame.Copied)
        clipboard.Own(*frame.Copied, press.time);
    if (frame.Close)
        return TAfterKey::Close;
    for (const TRect& r : frame.Changed)
        PutPixels(display, w, form.Client(), r);
    return TAfterKey::KeepRunning;
}

} // namespace

int RunEventLoop(const TDisplay& display, Window w, TForm& form,
                 const std::function<void()>& onShown) {
    Display* d = display.Get();
    TClipboard clipboard(d, w);
    TExposures exposures = TExposures::First;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
        case Expose:
            PutExposed(display, w, form, e.xexpose, exposures, onShown);
            break;
        case MotionNotify: {
            const XMotionEvent m = LatestMotion(d, e.xmotion);
            form.MouseMove(Logical(m.x, form), Logical(m.y, form));
            PutChanges(display, w, form);
            break;
        }
        case ButtonPress:
            if (e.xbutton.button != Button1)
                break;
            form.MouseDown(Logical(e.xbutton.x, form), Logical(e.xbutton.y, form));
            PutChanges(display, w, form);
            break;
        case ButtonRelease:
            if (e.xbutton.button != Button1)
                break;
            form.MouseUp(Logical(e.xbutton.x, form), Logical(e.xbutton.y, form));
            PutChanges(display, w, form);
            break;
        case KeyPress:
            if (PressKey(display, w, form, clipboard, e.xkey) == TAfterKey::Close)
                return 0;
            break;
        case SelectionRequest:
            clipboard.Answer(e.xselectionrequest);
            break;
        case SelectionClear:
            clipboard.Lost(e.xselectionclear);
            break;
        case ClientMessage:
            if (IsCloseRequest(e.xclient, display.Atoms()))
                return 0;
            break;
        case DestroyNotify:
            // Another client (a session manager, a window manager's kill) destroyed it.
            if (e.xdestroywindow.window == w)
                return 0;
            break;
        }
    }
}
