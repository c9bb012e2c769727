// The real keyboard, driven through XTest: keys choose colours as in the headless window,
// Ctrl+C puts the result line on the clipboard for other programs, Ctrl+Q and Ctrl+W close.
#include "tests/e2e/realwindow.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

struct TPress {
    KeySym sym;
    TKey key; // what the program makes of it
    TShift shift = TShift::Plain;
};

void Type(Display* d, const std::vector<TPress>& presses) {
    const KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L);
    for (const TPress& p : presses) {
        const KeyCode code = XKeysymToKeycode(d, p.sym);
        if (p.shift == TShift::Ctrl)
            XTestFakeKeyEvent(d, ctrl, True, 0);
        XTestFakeKeyEvent(d, code, True, 0);
        XTestFakeKeyEvent(d, code, False, 0);
        if (p.shift == TShift::Ctrl)
            XTestFakeKeyEvent(d, ctrl, False, 0);
    }
    XSync(d, False);
}

const TPress kCopy{XK_c, TKey::C, TShift::Ctrl};

void PrintTo(const TPress& p, std::ostream* os) {
    *os << XKeysymToString(p.sym);
}

bool XclipInstalled() {
    return std::system("command -v xclip >/dev/null 2>&1") == 0;
}

// What another program pastes from the clipboard, read with xclip as UTF-8 text.
std::string Paste(const std::string& display) {
    const std::string command =
        "DISPLAY=" + display + " timeout 10 xclip -o -selection clipboard 2>/dev/null";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

} // namespace

class RealKeyboard : public RealWindow {
  protected:
    // Waits until the window owns the clipboard.
    bool OwnsClipboard(Window w) {
        const Atom clipboard = XInternAtom(x_->Get(), "CLIPBOARD", False);
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (XGetSelectionOwner(x_->Get(), clipboard) != w) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // Pastes until the clipboard holds `expected` or the patience runs out; the last paste.
    std::string PasteWhenItReads(const std::string& expected) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        std::string pasted = Paste(xvfb_->Display());
        while (pasted != expected && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(20ms);
            pasted = Paste(xvfb_->Display());
        }
        return pasted;
    }
};

// The focus walks to the third column, the layout switches to four bands and Space paints
// band 3 as a multiplier; then the focus moves on and is hidden again.
TEST_F(RealKeyboard, KeysChooseColoursAsInTheHeadlessWindow) {
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    const std::vector<TPress> presses = {
        {XK_Down, TKey::Down},   {XK_Right, TKey::Right},     {XK_Right, TKey::Right},
        {XK_Down, TKey::Down},   {XK_Down, TKey::Down},       {XK_4, TKey::Four},
        {XK_space, TKey::Space}, {XK_KP_Enter, TKey::Return}, {XK_Right, TKey::Right},
        {XK_End, TKey::End},     {XK_Return, TKey::Return},
    };
    Type(x_->Get(), presses);
    THeadlessWindow expected(TStartup{0, IsFontInstalled, CurrentYear()});
    for (const TPress& p : presses)
        expected.Key(p.key, p.shift);
    ASSERT_EQ(expected.fm.KeyFocusState, TFocusState::Shown);
    EXPECT_TRUE(
        SamePicture(x_->WaitForPicture(w, expected.Picture(), kPatience), expected.Picture()));
}

TEST_F(RealKeyboard, CtrlCCopiesTheResultLineAsUtf8UntilTheNextCopy) {
    if (!XclipInstalled())
        GTEST_SKIP() << "xclip not installed";
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    Type(x_->Get(), {kCopy});
    ASSERT_TRUE(OwnsClipboard(w));
    EXPECT_EQ(Paste(xvfb_->Display()), "162K Ohm   \xC2\xB1 1%");

    // A click on Yellow in the first chart changes the result, not what was copied.
    THeadlessWindow expected(TStartup{0, IsFontInstalled, CurrentYear()});
    expected.Click(71 + 7, 80 + 4 * 15 + 7);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(x_->Get(), w, &a));
    XTestFakeMotionEvent(x_->Get(), -1, a.x + 71 + 7, a.y + 80 + 4 * 15 + 7, 0);
    XTestFakeButtonEvent(x_->Get(), 1, True, 0);
    XTestFakeButtonEvent(x_->Get(), 1, False, 0);
    XSync(x_->Get(), False);
    ASSERT_TRUE(
        SamePicture(x_->WaitForPicture(w, expected.Picture(), kPatience), expected.Picture()));
    EXPECT_EQ(Paste(xvfb_->Display()), "162K Ohm   \xC2\xB1 1%");

    Type(x_->Get(), {kCopy});
    EXPECT_EQ(PasteWhenItReads("462K Ohm   \xC2\xB1 1%"), "462K Ohm   \xC2\xB1 1%");
}

class RealKeyboardClose : public RealKeyboard, public ::testing::WithParamInterface<TPress> {};

TEST_P(RealKeyboardClose, EndsTheProgramWithStatusZero) {
    const Window w = StartFocused();
    ASSERT_NE(w, 0u);
    Type(x_->Get(), {GetParam()});
    const std::optional<int> status = program_->Wait(kPatience);
    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    EXPECT_EQ(program_->Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(, RealKeyboardClose,
                         ::testing::Values(TPress{XK_q, TKey::Q, TShift::Ctrl},
                                           TPress{XK_w, TKey::W, TShift::Ctrl}),
                         [](const auto& info) {
                             return info.param.key == TKey::Q ? "CtrlQ" : "CtrlW";
                         });
