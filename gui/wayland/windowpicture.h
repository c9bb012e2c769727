#pragma once
#include "gui/bitmap.h"

#include <cstdint>

// The window's picture, in device pixels: the title bar (when the window draws one) across
// the top, the form's client area below it at the left, and white wherever the window is
// larger than both.
struct TWaylandWindowPicture {
    const TBitmap* Bar; // null: the compositor draws the frame
    const TBitmap& Client;
    int Width, Height;

    int ClientTop() const { return Bar ? Bar->Height() : 0; }
    // Writes the pixels of r (inside Width x Height) as XRGB8888 with the unused byte set
    // to 0xFF into `pixels`, a buffer of Width x Height.
    void CopyTo(std::uint32_t* pixels, const TRect& r) const;
};
