#include "bands/photo/picture.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Larger pictures than any camera takes are refused before their pixels are allocated.
constexpr long long MaxPixels = 200'000'000;
// A JPEG larger than this on its longer side is decoded smaller, in its own scaling (1/2,
// 1/4, ...), which is quicker and takes less memory; this still gives a body a tenth of
// the picture long hundreds of pixels.
constexpr int EnoughSide = 2048;

// The size to decode a JPEG of this size at: the smallest scaling that keeps EnoughSide.
cv::Size DecodedSize(int width, int height) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    cv::Size best(width, height);
    for (int i = 0; i < count; ++i) {
        const cv::Size scaled(TJSCALED(width, factors[i]), TJSCALED(height, factors[i]));
        if (factors[i].num <= factors[i].denom &&
            std::max(scaled.width, scaled.height) >= EnoughSide && scaled.area() < best.area())
            best = scaled;
    }
    return best;
}

std::variant<cv::Mat3b, std::string> DecodeJpeg(const std::vector<unsigned char>& bytes) {
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!tj ||
        tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colorspace) != 0 ||
        width <= 0 || height <= 0)
        return std::string("not a JPEG picture that can be read: ") + tjGetErrorStr2(tj.get());
    if (static_cast<long long>(width) * height > MaxPixels)
        return std::string("the picture is too large");
    const cv::Size size = DecodedSize(width, height);
    cv::Mat3b picture(size);
    if (tjDecompress2(tj.get(), bytes.data(), bytes.size(), picture.data, size.width, 0,
                      size.height, TJPF_BGR, 0) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL)
        return std::string("the JPEG picture is damaged: ") + tjGetErrorStr2(tj.get());
    return picture;
}

std::variant<cv::Mat3b, std::string> DecodePng(const std::vector<unsigned char>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::string("not a PNG picture that can be read: ") + image.message;
    if (static_cast<long long>(image.width) * image.height > MaxPixels) {
        png_image_free(&image);
        return std::string("the picture is too large");
    }
    image.format = PNG_FORMAT_BGR;
    cv::Mat3b picture(static_cast<int>(image.height), static_cast<int>(image.width));
    // A transparent picture is seen on white, as a viewer shows it.
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, picture.data, 0, nullptr))
        return std::string("the PNG picture is damaged: ") + image.message;
    return picture;
}

} // namespace

std::variant<cv::Mat3b, std::string> DecodePicture(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::string("it is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::string("cannot open it: ") + std::strerror(errno);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (file.bad())
        return std::string("cannot read it: ") + std::strerror(errno);
    constexpr unsigned char JpegStart[] = {0xFF, 0xD8, 0xFF};
    constexpr unsigned char PngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto startsWith = [&](const auto& magic) {
        return bytes.size() >= sizeof magic && std::memcmp(bytes.data(), magic, sizeof magic) == 0;
    };
    if (startsWith(JpegStart))
        return DecodeJpeg(bytes);
    if (startsWith(PngStart))
        return DecodePng(bytes);
    return std::string("not a JPEG or PNG picture");
}
