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

// The typical colour difference (CIE94, lightness weighed half, as for textiles) between
// a paint as seen and its entry above.
constexpr double Spread = 4;
// Gold is a metal: how light it shows follows the light's angle far more than a paint's
// does, and its hue and chroma tell it from the paints. Its lightness is weighed this much
// less.
constexpr double GoldKL = 4;
// Any colour keeps a little likelihood, so that no band alone rules a colour out for good.
constexpr double Floor = 1e-4;
// The saturations a photo's paints are looked for at: from a pale camera's to a vivid one's.
constexpr double LeastSaturation = 0.5, MostSaturation = 1.2, SaturationStep = 0.05;

std::array<cv::Vec3f, ColorCount> PaintLabs() {
    std::array<cv::Vec3f, ColorCount> labs{};
    for (int i = 0; i < ColorCount; ++i) {
        const TRgb rgb = PaintRgb[static_cast<std::size_t>(i)];
        labs[static_cast<std::size_t>(i)] = LabOfBgr(cv::Vec3f(rgb.B, rgb.G, rgb.R) / 255.0f);
    }
    return labs;
}

// CIE94 with the lightness weighed 1 / kL (2 for paints), from the reference colour r to
// the sample s.
double Cie94(const cv::Vec3f& r, const cv::Vec3f& s, double kL) {
    const double dL = r[0] - s[0];
    const double c1 = std::hypot(r[1], r[2]), c2 = std::hypot(s[1], s[2]);
    const double dC = c1 - c2;
    const double da = r[1] - s[1], db = r[2] - s[2];
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double sC = 1 + 0.045 * c1, sH = 1 + 0.015 * c1;
    return std::sqrt(std::pow(dL / kL, 2) + std::pow(dC / sC, 2) + dH2 / (sH * sH));
}

// How well each paint, shown at the given saturation, matches a colour seen: not summing
// to 1, so that how well the best of them matches tells one saturation from another.
std::array<double, ColorCount> PaintMatches(const cv::Vec3f& lab, double saturation) {
    static const std::array<cv::Vec3f, ColorCount> labs = PaintLabs();
    std::array<double, ColorCount> matches{};
    const auto s = static_cast<float>(saturation);
    for (std::size_t i = 0; i < labs.size(); ++i) {
        const cv::Vec3f paint(labs[i][0], labs[i][1] * s, labs[i][2] * s);
        const double kL = i == static_cast<std::size_t>(Index(TColorIndex::Gold)) ? GoldKL : 2;
        const double d = Cie94(paint, lab, kL) / Spread;
        matches[i] = std::exp(-0.5 * d * d) + Floor;
    }
    return matches;
}

} // namespace

TPaintFit BestSaturation(const std::vector<cv::Vec3f>& bands) {
    // The fit at each share, nearest the paints' own saturation first, so that a share that
    // fits no better than one nearer 1 is never taken.
    std::vector<double> shares{1};
    for (int step = 1; 1 - step * SaturationStep >= LeastSaturation - 1e-9 ||
                       1 + step * SaturationStep <= MostSaturation + 1e-9;
         ++step)
        for (const double share : {1 - step * SaturationStep, 1 + step * SaturationStep})
            if (share >= LeastSaturation - 1e-9 && share <= MostSaturation + 1e-9)
                shares.push_back(share);
    TPaintFit best{1, -1e300};
    for (const double share : shares) {
        double fit = 0;
        for (const cv::Vec3f& band : bands) {
            const std::array<double, ColorCount> matches = PaintMatches(band, share);
            fit += std::log(*std::ranges::max_element(matches));
        }
        if (fit > best.Fit + 1e-9)
            best = {share, fit};
    }
    return best;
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
