// A floor for start-up of a program that draws text: what floor_xlib does, and between
// connecting and creating the window, find the face for a font name (bench/floorface.h:
// from fontconfig initialised the usual way, or a file known ahead), load it with FreeType
// and render one line of text into the frame, black on white.
#include "bench/floorface.h"
#include "bench/floorline.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <vector>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 1;
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    RenderLine(frame, FloorFaceFile("MS Sans Serif"), "162K Ohm   1%", 238, 114);
    XSetWindowAttributes attributes{};
    attributes.event_mask = ExposureMask;
    const Window w =
        XCreateWindow(d, DefaultRootWindow(d), 200, 108, width, height, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWEventMask, &attributes);
    XMapWindow(d, w);
    XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(frame.data()), width, height, 32, 0);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == Expose && e.xexpose.count == 0)
            XPutImage(d, w, DefaultGC(d, DefaultScreen(d)), image, 0, 0, 0, 0, width, height);
    }
}
