#include "bands/photo/paints.h"

#include "bands/photo/lab.h"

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

// The typical colour difference (CIE94, lightness weighed half, as for textiles) between
// a paint as seen and its entry above.
constexpr double Spread = 4;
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

// CIE94 with kL = 2, from the reference colour r to the sample s.
double Cie94(const cv::Vec3f& r, const cv::Vec3f& s) {
    const double dL = r[0] - s[0];
    const double c1 = std::hypot(r[1], r[2]), c2 = std::hypot(s[1], s[2]);
    const double dC = c1 - c2;
    const double da = r[1] - s[1], db = r[2] - s[2];
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double sC = 1 + 0.045 * c1, sH = 1 + 0.015 * c1;
    return std::sqrt(std::pow(dL / 2, 2) + std::pow(dC / sC, 2) + dH2 / (sH * sH));
}

} // namespace

std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab) {
    static const std::array<cv::Vec3f, ColorCount> labs = PaintLabs();
    std::array<double, ColorCount> likelihood{};
    double sum = 0;
    for (std::size_t i = 0; i < labs.size(); ++i) {
        const double d = Cie94(labs[i], lab) / Spread;
        likelihood[i] = std::exp(-0.5 * d * d) + Floor;
        sum += likelihood[i];
    }
    for (double& l : likelihood)
        l /= sum;
    return likelihood;
}
