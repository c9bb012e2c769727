#include "tests/support/wayland/ppm.h"

#include <sstream>

TBitmap PictureFromPpm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get(); // the one white space before the samples
    if (magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
        return {};
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    if (bytes.size() - start < static_cast<std::size_t>(width) * height * 3)
        return {};
    TBitmap picture(width, height);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
            picture.SetPixel(x, y, RGB(p[0], p[1], p[2]));
    return picture;
}
