#include "gui/x11/blit.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// An image header over width x height pixels of format f at `data`, rows `stride` bytes
// apart. Xlib swaps the bytes if the server's order differs, sends only the part asked for,
// and never writes to or frees the pixels.
XImage ImageOver(const void* data, int width, int height, int stride, const TX11PixelFormat& f,
                 int byteOrder) {
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = static_cast<char*>(const_cast<void*>(data));
    image.byte_order = byteOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = byteOrder;
    image.bitmap_pad = 8;
    image.depth = f.Depth;
    image.bytes_per_line = stride;
    image.bits_per_pixel = 8 * f.BytesPerPixel;
    image.red_mask = f.RedMask;
    image.green_mask = f.GreenMask;
    image.blue_mask = f.BlueMask;
    return image;
}

void Put(Display* d, Window w, XImage& image, int x, int y, const TRect& to) {
    if (!XInitImage(&image))
        return;
    XPutImage(d, w, DefaultGC(d, DefaultScreen(d)), &image, x, y, to.Left, to.Top,
              static_cast<unsigned>(to.Width()), static_cast<unsigned>(to.Height()));
}

} // namespace

void PutPixels(const TX11Connection& display, Window w, const TBitmap& bitmap, const TRect& r) {
    const TRect shown = Intersect(r, bitmap.Bounds());
    if (shown.IsEmpty())
        return;
    const TX11PixelConverter& pixels = display.Pixels();
    if (pixels.Format() == BitmapFormat) {
        const int native = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        XImage image = ImageOver(bitmap.Row(0), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                                 BitmapFormat, native);
        Put(display.Get(), w, image, shown.Left, shown.Top, shown);
        return;
    }
    const std::vector<std::uint8_t> converted = pixels.Convert(bitmap, shown);
    XImage image =
        ImageOver(converted.data(), shown.Width(), shown.Height(),
                  shown.Width() * pixels.Format().BytesPerPixel, pixels.Format(), LSBFirst);
    Put(display.Get(), w, image, 0, 0, shown);
}
