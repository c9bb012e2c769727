// A floor for start-up of a program that draws text: what floor_xlib does, and between
// connecting and creating the window, find the face for a font name (bench/floorface.h:
// from fontconfig initialised the usual way, or a file known ahead), load it with FreeType
// and render one line of text into the frame, black on white.
#include "bench/floorface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int width = 374, height = 280;

// Draws `text` with its baseline at (x, y), each glyph's coverage as a grey level.
void RenderLine(std::vector<std::uint32_t>& frame, const std::string& file, const char* text, int x,
                int y) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face))
        return;
    FT_Set_Pixel_Sizes(face, 0, 11);
    for (const char* c = text; *c; ++c) {
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int px = x + g->bitmap_left + static_cast<int>(col);
                const int py = y - g->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                const std::uint32_t level = 255u - g->bitmap.buffer[row * g->bitmap.pitch + col];
                frame[py * width + px] = level << 16 | level << 8 | level;
            }
        x += static_cast<int>(g->advance.x >> 6);
    }
}

} // namespace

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
