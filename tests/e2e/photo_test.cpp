// Photos reach the real window on X: pasted from the clipboard that xclip offers, and
// dropped from a drag source of the test's own that speaks XDND. The window shows what the
// headless window shows once the same bytes arrived.
#include "tests/bands/photo/partfile.h"
#include "tests/e2e/realwindow.h"
#include "window/photoreader.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The headless window once the bytes arrived.
TBitmap PictureWith(const std::string& type, const std::string& bytes) {
    THeadlessWindow w(TStartup{0, IsFontInstalled, CurrentYear(), ReadPhotoWithModule});
    w.fm.DataArrived({type, bytes});
    w.fm.TakeFrame();
    EXPECT_EQ(ResultLine(w.fm.Resistor), "1K Ohm   \xB1 5%") << "the reader did not read it";
    return w.Picture();
}

class RealPhoto : public RealWindow {
  protected:
    void CtrlV() {
        Display* d = x_->Get();
        const KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L), v = XKeysymToKeycode(d, XK_v);
        XTestFakeKeyEvent(d, ctrl, True, 0);
        XTestFakeKeyEvent(d, v, True, 0);
        XTestFakeKeyEvent(d, v, False, 0);
        XTestFakeKeyEvent(d, ctrl, False, 0);
        XSync(d, False);
    }
};

// A drag source of the test's own: it owns the drag's selection and serves it as
// text/uri-list, enters the window, moves over it and drops.
class TXdndSource {
  public:
    TXdndSource(Display* d, std::string uriList) : d_(d), uriList_(std::move(uriList)) {
        w_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
        selection_ = XInternAtom(d, "XdndSelection", False);
        uriListType_ = XInternAtom(d, "text/uri-list", False);
        XSetSelectionOwner(d, selection_, w_, CurrentTime);
    }
    ~TXdndSource() { XDestroyWindow(d_, w_); }

    // Drags onto `target` and drops; whether the target accepted it and finished.
    bool DropOn(Window target) {
        Send(target, "XdndEnter", {0, static_cast<long>(5) << 24, static_cast<long>(uriListType_)});
        Send(target, "XdndPosition",
             {0, (100 << 16) | 100, CurrentTime, static_cast<long>(Intern("XdndActionCopy"))});
        const XClientMessageEvent status = WaitFor("XdndStatus");
        if (!(status.data.l[1] & 1))
            return false;
        Send(target, "XdndDrop", {0, CurrentTime});
        const XClientMessageEvent finished = WaitFor("XdndFinished");
        return (finished.data.l[1] & 1) != 0;
    }

  private:
    Atom Intern(const char* name) { return XInternAtom(d_, name, False); }

    void Send(Window to, const char* type, std::vector<long> rest) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = to;
        e.xclient.message_type = Intern(type);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(w_);
        for (std::size_t i = 0; i < rest.size() && i < 4; ++i)
            e.xclient.data.l[i + 1] = rest[i];
        XSendEvent(d_, to, False, NoEventMask, &e);
        XFlush(d_);
    }

    // Serves the selection meanwhile; an empty message when the patience runs out.
    XClientMessageEvent WaitFor(const char* type) {
        const Atom wanted = Intern(type);
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < end) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == SelectionRequest)
                    Answer(e.xselectionrequest);
                else if (e.type == ClientMessage && e.xclient.message_type == wanted)
                    return e.xclient;
            }
            std::this_thread::sleep_for(5ms);
        }
        ADD_FAILURE() << "no " << type << " came";
        return {};
    }

    void Answer(const XSelectionRequestEvent& r) {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = r.requestor;
        reply.xselection.selection = r.selection;
        reply.xselection.target = r.target;
        reply.xselection.time = r.time;
        reply.xselection.property = None;
        if (r.target == uriListType_) {
            XChangeProperty(d_, r.requestor, r.property, uriListType_, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(uriList_.data()),
                            static_cast<int>(uriList_.size()));
            reply.xselection.property = r.property;
        }
        XSendEvent(d_, r.requestor, False, NoEventMask, &reply);
        XFlush(d_);
    }

    Display* d_;
    std::string uriList_;
    Window w_;
    Atom selection_, uriListType_;
};

} // namespace

TEST_F(RealPhoto, APastedPhotoPaintsItsBands) {
    if (FindOnPath("xclip").empty())
        GTEST_SKIP() << "xclip not installed";
    const std::string file = PartFile();
    const TBitmap expected = PictureWith("image/png", BytesOf(file));
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    // In the foreground, so that it ends with the test.
    TChild xclip(
        {FindOnPath("xclip"), "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", file},
        EnvironmentWith("DISPLAY", xvfb_->Display()));
    const Atom clipboard = XInternAtom(x_->Get(), "CLIPBOARD", False);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (XGetSelectionOwner(x_->Get(), clipboard) == None &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    CtrlV();
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}

TEST_F(RealPhoto, ADroppedFilePaintsItsBands) {
    const std::string uriList = "file://" + PartFile() + "\r\n";
    const TBitmap expected = PictureWith("text/uri-list", uriList);
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x_->Cardinals(w, "XdndAware", "ATOM"), std::vector<unsigned long>{5});
    TXdndSource source(x_->Get(), uriList);
    EXPECT_TRUE(source.DropOn(w));
    EXPECT_TRUE(SamePicture(x_->WaitForPicture(w, expected, kPatience), expected));
}
