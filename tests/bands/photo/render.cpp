/*
 * Paints a picture of a resistor from a scene description and writes pictures as PNG or JPEG. The
 * geometry comes first, flat along the x axis in 8-bit BGR: leads, body, then bands at places
 * worked out from their count. The picture then becomes floating point for shading, glare, turn,
 * blur, light and noise, in that order, and returns to 8 bits only at the end. The order matters:
 * glare escapes the shading but takes the light's tint, and noise is neither blurred nor tinted.
 */
#include "tests/bands/photo/render.h"

#include "model/colorcode.h"

#include <opencv2/imgproc.hpp>
#include <png.h>
#include <turbojpeg.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

// The order must be that of the colour indices, since RenderScene looks a band's paint up by its
// index.
const TPaints TestPaints{{
    {30, 32, 38},    // Black
    {45, 65, 120},   // Brown
    {45, 45, 190},   // Red
    {35, 115, 235},  // Orange
    {50, 200, 225},  // Yellow
    {75, 150, 45},   // Green
    {180, 75, 35},   // Blue
    {165, 70, 120},  // Purple
    {125, 125, 122}, // Grey
    {238, 240, 240}, // White
    {60, 125, 165},  // Gold
    {175, 178, 180}, // Silver
}};

namespace {

// Where the bands sit along the body (shares of its length): the code near one end and the
// last, the tolerance band, set apart at the other.
std::vector<double> BandPlaces(std::size_t count) {
    // Four bands come to 0.18, 0.33, 0.48 and 0.82; five to 0.18, 0.30, 0.42, 0.54 and 0.82.
    std::vector<double> places;
    const double step = count <= 4 ? 0.15 : 0.12;
    // Written as i + 1 < count because count - 1 would wrap round for a count of zero.
    for (std::size_t i = 0; i + 1 < count; ++i)
        places.push_back(0.18 + step * static_cast<double>(i));
    // Three bands carry no tolerance band, so the last keeps the even step and lands at 0.48.
    places.push_back(count == 3 ? 0.18 + 2 * step : 0.82);
    return places;
}

} // namespace

// Band indices are used unchecked, so they must lie within the scene's Paints.
cv::Mat3b RenderScene(const TScene& scene) {
    // Drawn flat along the x axis around the centre, then turned.
    cv::Mat3b flat(scene.Size, scene.Ground);
    const cv::Point2d centre(scene.Size.width / 2.0, scene.Size.height / 2.0);
    // Cropped to the body, the body fills the picture.
    const double length = scene.Leads ? scene.Length : scene.Size.width;
    const double width = scene.Leads ? length * 0.32 : scene.Size.height;
    const double left = centre.x - length / 2, right = centre.x + length / 2;
    // OpenCV takes the coordinates as integers with 4 fractional bits, so 10.5 pixels are passed
    // as 168. Radii need the same scale; line thicknesses stay in whole pixels.
    const int shift = 4, unit = 1 << shift; // sub-pixel drawing
    const auto p = [&](double x, double y) {
        return cv::Point(static_cast<int>(x * unit), static_cast<int>(y * unit));
    };
    if (scene.Leads)
        cv::line(flat, p(0, centre.y), p(scene.Size.width, centre.y), {170, 170, 175},
                 static_cast<int>(std::max(2.0, width / 8)), cv::LINE_AA, shift);
    const cv::Scalar body(scene.Body[0], scene.Body[1], scene.Body[2]);
    if (!scene.Leads)
        flat.setTo(body);
    // The rectangle stops half a width short of both ends, and the circles below round them off: a
    // body 300 long and 96 wide has a straight part of 204.
    cv::rectangle(flat, p(left + width / 2, centre.y - width / 2),
                  p(right - width / 2, centre.y + width / 2), body, cv::FILLED, cv::LINE_AA, shift);
    for (double end : {left + width / 2, right - width / 2})
        if (scene.Leads)
            cv::ellipse(
                flat, p(end, centre.y),
                cv::Size(static_cast<int>(width / 2 * unit), static_cast<int>(width / 2 * unit)), 0,
                0, 360, body, cv::FILLED, cv::LINE_AA, shift);
    const std::vector<double> places = BandPlaces(scene.Bands.size());
    const double band = length * 0.065;
    for (std::size_t i = 0; i < scene.Bands.size(); ++i) {
        const double x = left + length * places[i];
        cv::rectangle(flat, p(x - band / 2, centre.y - width / 2),
                      p(x + band / 2, centre.y + width / 2),
                      cv::Scalar(scene.Paints[static_cast<std::size_t>(scene.Bands[i])]),
                      cv::FILLED, cv::LINE_AA, shift);
    }
    // The cylinder's shading: darker towards its edges, and glare along its top.
    cv::Mat1f shade(scene.Size, 1.0f);
    // The factor is 1 on the axis, 0.95 at v = 0.6 and nears 0.75 at the edge. Rows outside the
    // body keep 1, and the test on v keeps the root's argument positive.
    for (int y = 0; y < shade.rows; ++y) {
        const double v = (y - centre.y) / (width / 2);
        if (std::abs(v) < 1)
            shade.row(y).setTo(0.75 + 0.25 * std::sqrt(1 - v * v));
    }
    cv::Mat3f lit;
    flat.convertTo(lit, CV_32F);
    // With leads, pixels of exactly the ground's colour are left alone, or the shading would show
    // as a stripe across the ground.
    for (int y = 0; y < lit.rows; ++y)
        for (int x = 0; x < lit.cols; ++x)
            if (!scene.Leads || flat(y, x) != scene.Ground)
                lit(y, x) *= shade(y, x);
    if (scene.Glare)
        cv::line(lit, p(left + width / 2, centre.y - width * 0.15),
                 p(right - width / 2, centre.y - width * 0.15), {250, 250, 250},
                 static_cast<int>(width / 10), cv::LINE_AA, shift);
    const cv::Mat turn = cv::getRotationMatrix2D(centre, scene.Angle, 1);
    // Replicating the border fills the corners the turn uncovers with the colours at the edge
    // instead of black.
    cv::warpAffine(lit, lit, turn, scene.Size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    if (scene.Blur > 0)
        cv::GaussianBlur(lit, lit, {}, scene.Blur);
    for (int y = 0; y < lit.rows; ++y)
        for (int x = 0; x < lit.cols; ++x)
            for (int c = 0; c < 3; ++c)
                lit(y, x)[c] = static_cast<float>(lit(y, x)[c] * scene.Light[c]);
    if (scene.Noise > 0) {
        cv::Mat3f noise(lit.size());
        // A fixed state gives the same noise on every call, so a test sees the same picture each
        // time.
        cv::theRNG().state = 29;
        cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(scene.Noise));
        lit += noise;
    }
    cv::Mat3b picture;
    // The conversion rounds and clamps to 0..255, so glare of 250 under a gain of 1.25 becomes
    // 255.
    lit.convertTo(picture, CV_8U);
    return picture;
}

void WritePicture(const cv::Mat3b& picture, const std::string& path) {
    if (path.ends_with(".jpg")) {
        tjhandle tj = tjInitCompress();
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        // The pitch of 0 means rows without padding, so the picture must be continuous in memory.
        // The null buffer makes the library allocate the output, which is why tjFree releases it.
        if (tjCompress2(tj, picture.data, picture.cols, 0, picture.rows, TJPF_BGR, &jpeg, &size,
                        TJSAMP_420, 90, 0) != 0)
            throw std::runtime_error("cannot make the JPEG");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg), static_cast<std::streamsize>(size));
        tjFree(jpeg);
        tjDestroy(tj);
        return;
    }
    // The structure has to start zeroed, as libpng's simplified interface requires. BGR is
    // OpenCV's own channel order, so nothing is swapped, and a row stride of 0 again means packed
    // rows.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.cols);
    image.height = static_cast<png_uint_32>(picture.rows);
    image.format = PNG_FORMAT_BGR;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.data, 0, nullptr))
        throw std::runtime_error("cannot write " + path);
}
