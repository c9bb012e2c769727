// The time from Ctrl+V to the painted bands in the real window on Xvfb: a rendered photo of
// a 1K part (1920 x 1080, PNG and JPEG) offered on the clipboard by xclip, the keys sent
// through XTest, and the window's pixels read until its second band shows Black. The first
// paste of each round loads the photo reader; the second, after the five-band key has
// brought back the fresh resistor, finds it loaded.
//
//   ohmerly_paste_bench [ROUNDS]
#include "art/resistorart.h"
#include "gui/color.h"
#include "model/colorcode.h"
#include "tests/bands/photo/render.h"
#include "tests/support/tempfolder.h"
#include "tests/support/x11/child.h"
#include "tests/support/x11/xclient.h"
#include "tests/support/x11/xvfb.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

constexpr auto kPatience = 10s;

void Keys(Display* d, const std::vector<KeySym>& held, KeySym key) {
    for (const KeySym k : held)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), True, 0);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, 0);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, 0);
    for (const KeySym k : held)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), False, 0);
    XSync(d, False);
}

// Whether the window's second band shows `color`, read as another client reads it.
bool SecondBandIs(TXClient& x, Window w, TColor color) {
    const TBitmap picture = x.Capture(w);
    return picture.Width() > 0 && picture.Pixel(44 + BandCenterX[1], 55) == color;
}

// Milliseconds until the second band shows `color`; negative when it never does.
double MsUntil(TXClient& x, Window w, TColor color, TClock::time_point from) {
    while (TClock::now() - from < kPatience) {
        if (SecondBandIs(x, w, color))
            return std::chrono::duration<double, std::milli>(TClock::now() - from).count();
        std::this_thread::sleep_for(200us);
    }
    return -1;
}

double Median(std::vector<double> v) {
    std::ranges::sort(v);
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const std::string xclip = FindOnPath("xclip");
    if (xclip.empty()) {
        std::fprintf(stderr, "ohmerly_paste_bench: xclip is not installed\n");
        return 1;
    }
    TScene scene;
    scene.Bands = {Index(TColorIndex::Brown), Index(TColorIndex::Black), Index(TColorIndex::Red),
                   Index(TColorIndex::Gold)};
    scene.Size = {1920, 1080};
    const TColor black = ColorOf(PaintColors[Index(TColorIndex::Black)]);
    const TColor blue = ColorOf(PaintColors[Index(TColorIndex::Blue)]);
    std::printf("| photo | first paste (loads the reader) | later paste |\n|---|---|---|\n");
    for (const char* name : {"part.png", "part.jpg"}) {
        const std::string file = ProcessTempFolder().Path(name);
        WritePicture(RenderScene(scene), file);
        const std::string type = std::string(name).ends_with(".png") ? "image/png" : "image/jpeg";
        std::vector<double> first, later;
        for (int round = 0; round < rounds; ++round) {
            TXvfb xvfb;
            TXClient x(xvfb.Display());
            const auto env = EnvironmentWith("DISPLAY", xvfb.Display());
            TChild program({OHMERLY_PROGRAM}, env);
            const Window w = x.WaitForWindow("ohmerly", kPatience);
            if (!w || MsUntil(x, w, blue, TClock::now()) < 0)
                return 1;
            XSetInputFocus(x.Get(), w, RevertToParent, CurrentTime);
            TChild copy({xclip, "-quiet", "-selection", "clipboard", "-t", type, "-i", file}, env);
            const Atom clipboard = XInternAtom(x.Get(), "CLIPBOARD", False);
            while (XGetSelectionOwner(x.Get(), clipboard) == None)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(100ms); // the window settled: fonts and the bridge
            auto start = TClock::now();
            Keys(x.Get(), {XK_Control_L}, XK_v);
            first.push_back(MsUntil(x, w, black, start));
            Keys(x.Get(), {}, XK_5);
            MsUntil(x, w, blue, TClock::now());
            start = TClock::now();
            Keys(x.Get(), {XK_Control_L}, XK_v);
            later.push_back(MsUntil(x, w, black, start));
        }
        std::printf("| %s, 1920 x 1080 | %.0f ms | %.0f ms |\n", name, Median(first),
                    Median(later));
    }
    return 0;
}
