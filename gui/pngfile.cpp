#include "pngfile.h"

// By its versioned path: gui/ is on the include path, and its png.h would hide libpng's.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Refuses pictures beyond this many pixels rather than attempting a huge allocation on the
// word of a file's header; far above anything the program or its tests draw.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

constexpr int kChannels = 3;

png_image Describe(std::uint32_t width, std::uint32_t height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    return image;
}

} // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path) {
    if (bitmap.Empty())
        return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * kChannels);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const TColor* row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x)
            rgb.insert(rgb.end(), {GetRValue(row[x]), GetGValue(row[x]), GetBValue(row[x])});
    }
    png_image image = Describe(bitmap.Width(), bitmap.Height());
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::optional<TBitmap> ReadPng(const std::string& path) {
    png_image image = Describe(0, 0);
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    if (image.width == 0 || image.height == 0 ||
        std::uint64_t{image.width} * image.height > kMaxPixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    // Transparent pixels are composed onto what the buffer holds: white.
    std::vector<std::uint8_t> rgb(std::size_t{image.width} * image.height * kChannels, 0xFF);
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return std::nullopt;

    TBitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const std::uint8_t* p = rgb.data();
    for (int y = 0; y < bitmap.Height(); ++y) {
        TColor* row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x, p += kChannels)
            row[x] = RGB(p[0], p[1], p[2]);
    }
    return bitmap;
}
