#include "bands/photo/paints.h"

#include "bands/photo/lab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The colours of the code as resistor paint commonly looks in a photo under white light,
// in sRGB, in colour-code order. They are rough on purpose: paints differ from maker to
// maker, and the spread below allows for that.
constexpr std::array<TRgb, ColorCount> PaintRgb{{
    {35, 35, 35},    // Black
    {110, 60, 40},   // Brown
    {200, 40, 40},   // Red
    {230, 110, 30},  // Orange
    {230, 200, 40},  // Yellow
    {40, 140, 70},   // Green
    {40, 70, 170},   // Blue
    {110, 70, 170},  // Purple: violet paint photographs bluish
    {128, 128, 128}, // Grey
    {235, 235, 235}, // White
    {170, 130, 60},  // Gold
    {180, 180, 180}, // Silver
}};

// The colours resistor bodies are commonly lacquered in, in sRGB: tan and cream carbon
// film, light and deep blue metal film, and the pale blue-green of some fusible and
// wirewound parts. A body is far less uniform across makers than a paint.
constexpr std::array<TRgb, 5> BodyRgb{{
    {215, 190, 140}, // tan
    {232, 216, 178}, // cream
    {135, 180, 212}, // light blue
    {70, 130, 190},  // blue
    {155, 195, 175}, // blue-green
}};
constexpr double BodySpread = 8;

// The typical difference (see Difference) between a paint as seen and its entry above.
constexpr double Spread = 5;
// Gold is a metal: how light it shows follows the light's angle far more than a paint's
// does, and its hue and chroma tell it from the paints. Its lightness is weighed this much
// less.
constexpr double GoldKL = 4;
// Silver is a metal too: it takes on the colour of the light and of what it mirrors, the
// body around it, so its chroma is weighed this much less.
constexpr double SilverKC = 1.5;
// Any colour keeps a little likelihood, so that no band alone rules a colour out for good.
constexpr double Floor = 1e-4;

std::array<cv::Vec3f, ColorCount> PaintLabs() {
    std::array<cv::Vec3f, ColorCount> labs{};
    for (int i = 0; i < ColorCount; ++i) {
        const TRgb rgb = PaintRgb[static_cast<std::size_t>(i)];
        labs[static_cast<std::size_t>(i)] = LabOfBgr(cv::Vec3f(rgb.B, rgb.G, rgb.R) / 255.0f);
    }
    return labs;
}

// How far the sample s is seen from the reference colour r, in Lab split into lightness,
// chroma and hue, the lightness weighed 1 / kL (2 for paints: the body's curve and the
// light's angle change it more than a paint does) and the chroma 1 / kC. Unlike the colour
// differences made for the eye's tolerances, the chroma and hue are not weighed less for a
// vivid colour: a camera's error in a paint does not shrink as the paint's chroma grows,
// and a grey seen a little green is no nearer grey than a red seen as far off is to red.
double Difference(const cv::Vec3f& r, const cv::Vec3f& s, double kL, double kC) {
    const double dL = r[0] - s[0];
    const double c1 = std::hypot(r[1], r[2]), c2 = std::hypot(s[1], s[2]);
    const double dC = c1 - c2;
    const double da = r[1] - s[1], db = r[2] - s[2];
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    return std::sqrt(std::pow(dL / kL, 2) + std::pow(dC / kC, 2) + dH2);
}

} // namespace

std::array<double, ColorCount> PaintMatches(const cv::Vec3f& lab, double saturation) {
    static const std::array<cv::Vec3f, ColorCount> labs = PaintLabs();
    std::array<double, ColorCount> matches{};
    const auto s = static_cast<float>(saturation);
    for (std::size_t i = 0; i < labs.size(); ++i) {
        const cv::Vec3f paint(labs[i][0], labs[i][1] * s, labs[i][2] * s);
        const double kL = i == static_cast<std::size_t>(Index(TColorIndex::Gold)) ? GoldKL : 2;
        const double kC = i == static_cast<std::size_t>(Index(TColorIndex::Silver)) ? SilverKC : 1;
        const double d = Difference(paint, lab, kL, kC) / Spread;
        matches[i] = std::exp(-0.5 * d * d) + Floor;
    }
    return matches;
}

double BodyMatch(const cv::Vec3f& lab, double saturation) {
    static const auto labs = [] {
        std::array<cv::Vec3f, BodyRgb.size()> labs{};
        for (std::size_t i = 0; i < labs.size(); ++i)
            labs[i] = LabOfBgr(cv::Vec3f(BodyRgb[i].B, BodyRgb[i].G, BodyRgb[i].R) / 255.0f);
        return labs;
    }();
    const auto s = static_cast<float>(saturation);
    double match = Floor;
    for (const cv::Vec3f& body : labs) {
        const double d = cv::norm(cv::Vec3f(body[0], body[1] * s, body[2] * s) - lab) / BodySpread;
        match += std::exp(-0.5 * d * d);
    }
    return match;
}

std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab, double saturation) {
    std::array<double, ColorCount> likelihood = PaintMatches(lab, saturation);
    double sum = 0;
    for (const double l : likelihood)
        sum += l;
    for (double& l : likelihood)
        l /= sum;
    return likelihood;
}
