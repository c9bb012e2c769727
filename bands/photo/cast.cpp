#include "bands/photo/cast.h"

#include "bands/photo/lab.h"
#include "bands/photo/paints.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The gains of blue and red against green that are tried: a light up to about a third off
// white either way, in steps too small to tell apart by eye.
constexpr double MostGain = 1.35, GainStep = 0.05;
// How far off white a light usually is (the spread of the logarithm of a gain): a light far
// off is less likely than bands that match the paints a little less well.
constexpr double UsualGain = 0.15;
// How bright the light and the camera's exposure leave the picture, with nothing white in it
// to tell: the exposures tried, and how far off usually.
constexpr std::array<double, 7> Exposures{0.8, 0.87, 0.93, 1, 1.07, 1.15, 1.25};
constexpr double UsualExposure = 0.15;

std::vector<double> Gains() {
    std::vector<double> gains{1};
    for (double off = GainStep; 1 + off <= MostGain + 1e-9; off += GainStep)
        gains.insert(gains.end(), {1 + off, 1 / (1 + off)});
    return gains;
}

std::vector<cv::Vec3f> Scaled(const std::vector<cv::Vec3f>& bgrs, double blue, double red,
                              double exposure) {
    std::vector<cv::Vec3f> labs;
    labs.reserve(bgrs.size());
    for (const cv::Vec3f& bgr : bgrs) {
        const auto gained = [&](float channel, double gain) {
            return std::min(1.0f, static_cast<float>(channel * gain * exposure));
        };
        const cv::Vec3f scaled(gained(bgr[0], blue), gained(bgr[1], 1), gained(bgr[2], red));
        labs.push_back(LabOfBgr(scaled));
    }
    return labs;
}

// How unlikely a light is that these gains undo, in the units of the paints' fit.
double Unlikeliness(double blue, double red, double exposure) {
    const double b = std::log(blue) / UsualGain, r = std::log(red) / UsualGain;
    const double e = std::log(exposure) / UsualExposure;
    return 0.5 * (b * b + r * r + e * e);
}

} // namespace

std::vector<cv::Vec3f> Uncast(const std::vector<cv::Vec3f>& bands) {
    std::vector<cv::Vec3f> bgrs(bands.size());
    std::ranges::transform(bands, bgrs.begin(), BgrOfLab);
    std::vector<cv::Vec3f> best = bands;
    double bestFit = BestSaturation(bands).Fit;
    for (const double blue : Gains())
        for (const double red : Gains())
            for (const double exposure : Exposures) {
                std::vector<cv::Vec3f> labs = Scaled(bgrs, blue, red, exposure);
                const double fit = BestSaturation(labs).Fit - Unlikeliness(blue, red, exposure);
                if (fit > bestFit + 1e-9) {
                    best = std::move(labs);
                    bestFit = fit;
                }
            }
    return best;
}
