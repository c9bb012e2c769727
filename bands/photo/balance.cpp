#include "bands/photo/balance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// What the reference white comes out as: light, short of clipping.
constexpr float White = 0.95f;
// A ground this light and this little coloured is taken for a white or grey one under a
// tinted light; from this lightness on for white paper, which comes out White.
constexpr float LeastGroundL = 40, MostGroundChroma = 25, LeastWhiteL = 80;
// The share of the body's brightest pixels taken for its glare, and how much brighter than
// the body's middle pixel they must be to be glare and not just the body's lightest part.
constexpr double GlareShare = 0.01;
constexpr float GlareBrightness = 1.3f;

bool IsWhiteGround(const TGround& g) {
    return g.Lab[0] >= LeastGroundL && std::hypot(g.Lab[1], g.Lab[2]) <= MostGroundChroma;
}

// The mean colour of the brightest pixels of the body's middle rows, when they are glare.
std::optional<cv::Vec3f> GlareOf(const cv::Mat3f& strip) {
    std::vector<cv::Vec3f> pixels;
    for (int y = strip.rows / 5; y < strip.rows - strip.rows / 5; ++y)
        for (int x = 0; x < strip.cols; ++x)
            pixels.push_back(strip(y, x));
    if (pixels.empty())
        return std::nullopt;
    const auto brightness = [](const cv::Vec3f& p) { return p[0] + p[1] + p[2]; };
    const std::size_t count = std::max<std::size_t>(
        1, static_cast<std::size_t>(static_cast<double>(pixels.size()) * GlareShare));
    std::nth_element(
        pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count), pixels.end(),
        [&](const cv::Vec3f& a, const cv::Vec3f& b) { return brightness(a) > brightness(b); });
    cv::Vec3f sum(0, 0, 0);
    for (std::size_t i = 0; i < count; ++i)
        sum += pixels[i];
    const cv::Vec3f glare = sum / static_cast<float>(count);
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(
        pixels.begin() + static_cast<std::ptrdiff_t>(count), middle, pixels.end(),
        [&](const cv::Vec3f& a, const cv::Vec3f& b) { return brightness(a) > brightness(b); });
    if (brightness(glare) < GlareBrightness * brightness(*middle))
        return std::nullopt;
    return glare;
}

} // namespace

bool Balance(TBody& body) {
    const bool ground = body.Ground && IsWhiteGround(*body.Ground);
    const std::optional<cv::Vec3f> glare = ground ? std::nullopt : GlareOf(body.Strip);
    if (!ground && !glare)
        return false; // nothing in the picture says what colour the light is
    const cv::Vec3f reference = ground ? body.Ground->Bgr : *glare;
    // A grey ground and glare say what colour the light is, not how bright the body is:
    // the one keeps its brightness, the other its brightest channel.
    const float target = !ground ? std::max({reference[0], reference[1], reference[2]})
                         : body.Ground->Lab[0] >= LeastWhiteL
                             ? White
                             : (reference[0] + reference[1] + reference[2]) / 3;
    cv::Vec3f gain;
    for (int c = 0; c < 3; ++c)
        gain[c] = std::clamp(target / std::max(reference[c], 1e-3f), 0.4f, 2.5f);
    body.Strip.forEach([&](cv::Vec3f& p, const int*) {
        for (int c = 0; c < 3; ++c)
            p[c] = std::min(1.0f, p[c] * gain[c]);
    });
    return true;
}
