// The CLIPBOARD selection as other clients see it: what each target converts to, and what
// is refused, between two connections to a virtual X server of the test's own.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "gui/x11/clipboard.h"
#include "tests/support/x11/xvfb.h"

#include <X11/Xatom.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kLine[] = "162K Ohm   \xB1 1%"; // Windows-1252, as the result box shows it

// What came back for a request: the property the owner named (None: refused) and what
// it holds.
struct TReply {
    Atom property = None;
    std::string type;
    int format = 0;
    std::string bytes;                // format 8
    std::vector<unsigned long> items; // format 32
};

// The next event of this type, skipping others; false if none comes within five seconds.
bool WaitFor(Display* d, int type, XEvent& e) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        while (XPending(d)) {
            XNextEvent(d, &e);
            if (e.type == type)
                return true;
        }
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int errorsReported = 0;
int CountError(Display*, XErrorEvent*) {
    ++errorsReported;
    return 0;
}

class Clipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TXvfb::Installed())
            GTEST_SKIP() << "Xvfb not installed";
        xvfb_ = std::make_unique<TXvfb>();
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
        owner_ = XOpenDisplay(xvfb_->Display().c_str());
        requestor_ = XOpenDisplay(xvfb_->Display().c_str());
        ASSERT_TRUE(owner_ && requestor_);
        ownerWindow_ = NewWindow(owner_);
        requestorWindow_ = NewWindow(requestor_);
        clipboard_ = std::make_unique<TX11Clipboard>(owner_, ownerWindow_);
        copied_ = ServerTime();
        clipboard_->Own(kLine, copied_);
        ASSERT_EQ(XGetSelectionOwner(requestor_, Intern("CLIPBOARD")), ownerWindow_);
        errorsReported = 0;
        XSetErrorHandler(CountError);
    }

    void TearDown() override {
        clipboard_.reset();
        for (Display* d : {owner_, requestor_})
            if (d)
                XCloseDisplay(d);
    }

    static Window NewWindow(Display* d) {
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(d, w, PropertyChangeMask);
        return w;
    }

    Atom Intern(const char* name) { return XInternAtom(requestor_, name, False); }
    std::string Name(Atom a) {
        if (a == None)
            return "None";
        char* name = XGetAtomName(requestor_, a);
        std::string s = name;
        XFree(name);
        return s;
    }

    // The server's time now, as a client learns it: from the event of a property change.
    Time ServerTime() {
        XChangeProperty(owner_, ownerWindow_, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent e;
        XWindowEvent(owner_, ownerWindow_, PropertyChangeMask, &e);
        return e.xproperty.time;
    }

    // The owner answers the selection request that reached it.
    void OwnerAnswers() {
        XEvent e;
        if (WaitFor(owner_, SelectionRequest, e))
            clipboard_->Answer(e.xselectionrequest);
        else
            ADD_FAILURE() << "no request reached the owner";
    }

    TReply Request(const char* target, const char* property = "REPLY", Time time = CurrentTime,
                   Window into = 0) {
        into = into ? into : requestorWindow_;
        XConvertSelection(requestor_, Intern("CLIPBOARD"), Intern(target),
                          property ? Intern(property) : None, into, time);
        XSync(requestor_, False);
        OwnerAnswers();
        XEvent e;
        TReply reply;
        if (!WaitFor(requestor_, SelectionNotify, e)) {
            ADD_FAILURE() << "no answer to " << target;
            return reply;
        }
        reply.property = e.xselection.property;
        if (reply.property != None)
            Read(reply.property, reply);
        return reply;
    }

    void Read(Atom property, TReply& reply) {
        Atom type = None;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(requestor_, requestorWindow_, property, 0, 1 << 16, True,
                           AnyPropertyType, &type, &reply.format, &count, &after, &data);
        reply.type = Name(type);
        if (reply.format == 8)
            reply.bytes.assign(reinterpret_cast<char*>(data), count);
        if (reply.format == 32) {
            const auto* items = reinterpret_cast<unsigned long*>(data);
            reply.items.assign(items, items + count);
        }
        if (data)
            XFree(data);
    }

    std::unique_ptr<TXvfb> xvfb_;
    Display* owner_ = nullptr;
    Display* requestor_ = nullptr;
    Window ownerWindow_ = 0, requestorWindow_ = 0;
    std::unique_ptr<TX11Clipboard> clipboard_;
    Time copied_ = 0;
};

TEST_F(Clipboard, OffersTheLineAsUtf8AsIso8859AndAsText) {
    const struct {
        const char* target;
        const char* type;
        std::string bytes;
    } cases[] = {
        {"UTF8_STRING", "UTF8_STRING", "162K Ohm   \xC2\xB1 1%"},
        {"STRING", "STRING", "162K Ohm   \xB1 1%"},
        {"TEXT", "STRING", "162K Ohm   \xB1 1%"},
    };
    for (const auto& c : cases) {
        const TReply r = Request(c.target);
        EXPECT_EQ(Name(r.property), "REPLY") << c.target;
        EXPECT_EQ(r.type, c.type) << c.target;
        EXPECT_EQ(r.format, 8) << c.target;
        EXPECT_EQ(r.bytes, c.bytes) << c.target;
    }
}

TEST_F(Clipboard, NamesItsTargetsAndTheTimeItWasCopied) {
    const TReply targets = Request("TARGETS");
    EXPECT_EQ(targets.type, "ATOM");
    std::set<std::string> names;
    for (unsigned long a : targets.items)
        names.insert(Name(a));
    EXPECT_EQ(names, (std::set<std::string>{"TARGETS", "TIMESTAMP", "MULTIPLE", "UTF8_STRING",
                                            "STRING", "TEXT"}));
    const TReply timestamp = Request("TIMESTAMP");
    EXPECT_EQ(timestamp.type, "INTEGER");
    EXPECT_EQ(timestamp.items, std::vector<unsigned long>{copied_});
}

TEST_F(Clipboard, RefusesOtherTargetsAndRequestsFromBeforeTheCopy) {
    EXPECT_EQ(Request("image/png").property, None);
    EXPECT_EQ(Request("COMPOUND_TEXT").property, None);
    EXPECT_EQ(Request("UTF8_STRING", "REPLY", copied_ - 1).property, None);
    EXPECT_EQ(Name(Request("UTF8_STRING", "REPLY", copied_).property), "REPLY");
    EXPECT_EQ(Request("MULTIPLE", nullptr).property, None); // MULTIPLE needs its pairs
}

// A requestor of the oldest kind names no property; the answer goes into the target's.
TEST_F(Clipboard, WithoutAPropertyTheTargetNamesIt) {
    const TReply r = Request("STRING", nullptr);
    EXPECT_EQ(Name(r.property), "STRING");
    EXPECT_EQ(r.bytes, "162K Ohm   \xB1 1%");
}

TEST_F(Clipboard, MultipleConvertsEachPairAndMarksTheRefusedOnesNone) {
    const unsigned long pairs[] = {Intern("UTF8_STRING"), Intern("ONE"),  Intern("image/png"),
                                   Intern("TWO"),         Intern("TEXT"), Intern("THREE"),
                                   Intern("MULTIPLE"),    Intern("FOUR")};
    XChangeProperty(requestor_, requestorWindow_, Intern("PAIRS"), Intern("ATOM_PAIR"), 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(pairs), 8);
    const TReply r = Request("MULTIPLE", "PAIRS");
    EXPECT_EQ(Name(r.property), "PAIRS");
    EXPECT_EQ(r.type, "ATOM_PAIR");
    EXPECT_EQ(r.items, (std::vector<unsigned long>{Intern("UTF8_STRING"), Intern("ONE"),
                                                   Intern("image/png"), None, Intern("TEXT"),
                                                   Intern("THREE"), Intern("MULTIPLE"), None}));
    TReply one, three;
    Read(Intern("ONE"), one);
    Read(Intern("THREE"), three);
    EXPECT_EQ(one.bytes, "162K Ohm   \xC2\xB1 1%");
    EXPECT_EQ(three.type, "STRING");
    EXPECT_EQ(three.bytes, "162K Ohm   \xB1 1%");
}

// The requestor's window is gone by the time the answer is written: the owner's errors
// stay its own, and it answers the next request as ever.
TEST_F(Clipboard, ARequestorThatVanishesCostsTheOwnerNothing) {
    const Window gone = NewWindow(requestor_);
    XConvertSelection(requestor_, Intern("CLIPBOARD"), Intern("UTF8_STRING"), Intern("REPLY"), gone,
                      CurrentTime);
    XDestroyWindow(requestor_, gone);
    XSync(requestor_, False);
    OwnerAnswers();
    XSync(owner_, False);
    EXPECT_EQ(errorsReported, 0);
    EXPECT_EQ(Request("UTF8_STRING").bytes, "162K Ohm   \xC2\xB1 1%");
}

// Until another client takes the clipboard; a new copy takes it back with the new text.
TEST_F(Clipboard, AnotherClientTakesItAndTheNextCopyTakesItBack) {
    XSetSelectionOwner(requestor_, Intern("CLIPBOARD"), requestorWindow_, CurrentTime);
    XSync(requestor_, False);
    XEvent e;
    ASSERT_TRUE(WaitFor(owner_, SelectionClear, e));
    clipboard_->Lost(e.xselectionclear);
    // A request that was on its way before the change finds nothing offered.
    XSelectionRequestEvent late{SelectionRequest,
                                0,
                                False,
                                owner_,
                                ownerWindow_,
                                requestorWindow_,
                                Intern("CLIPBOARD"),
                                Intern("UTF8_STRING"),
                                Intern("REPLY"),
                                CurrentTime};
    clipboard_->Answer(late);
    ASSERT_TRUE(WaitFor(requestor_, SelectionNotify, e));
    EXPECT_EQ(e.xselection.property, None);

    clipboard_->Own("462K Ohm   \xB1 1%", ServerTime());
    EXPECT_EQ(XGetSelectionOwner(requestor_, Intern("CLIPBOARD")), ownerWindow_);
    EXPECT_EQ(Request("UTF8_STRING").bytes, "462K Ohm   \xC2\xB1 1%");
}

} // namespace
