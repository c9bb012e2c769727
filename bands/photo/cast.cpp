#include "bands/photo/cast.h"

#include "bands/photo/lab.h"
#include "bands/photo/paints.h"

#include <algorithm>
#include <cmath>

namespace {

// The gains of blue and red against green that are tried: a light up to about a third off
// white either way, in steps too small to tell apart by eye.
constexpr double MostGain = 1.35, GainStep = 0.05;
// How far off white a light usually is (the spread of the logarithm of a gain): a light far
// off is less likely than bands that match the paints a little less well.
constexpr double UsualGain = 0.15;

std::vector<double> Gains() {
    std::vector<double> gains{1};
    for (double off = GainStep; 1 + off <= MostGain + 1e-9; off += GainStep)
        gains.insert(gains.end(), {1 + off, 1 / (1 + off)});
    return gains;
}

std::vector<cv::Vec3f> Scaled(const std::vector<cv::Vec3f>& bgrs, double blue, double red) {
    std::vector<cv::Vec3f> labs;
    labs.reserve(bgrs.size());
    for (const cv::Vec3f& bgr : bgrs) {
        const cv::Vec3f scaled(std::min(1.0f, static_cast<float>(bgr[0] * blue)), bgr[1],
                               std::min(1.0f, static_cast<float>(bgr[2] * red)));
        labs.push_back(LabOfBgr(scaled));
    }
    return labs;
}

// How unlikely a light is that these gains undo, in the units of the paints' fit.
double Unlikeliness(double blue, double red) {
    const double b = std::log(blue) / UsualGain, r = std::log(red) / UsualGain;
    return 0.5 * (b * b + r * r);
}

} // namespace

std::vector<cv::Vec3f> Uncast(const std::vector<cv::Vec3f>& bands) {
    std::vector<cv::Vec3f> bgrs(bands.size());
    std::ranges::transform(bands, bgrs.begin(), BgrOfLab);
    std::vector<cv::Vec3f> best = bands;
    double bestFit = BestSaturation(bands).Fit;
    for (const double blue : Gains())
        for (const double red : Gains()) {
            std::vector<cv::Vec3f> labs = Scaled(bgrs, blue, red);
            const double fit = BestSaturation(labs).Fit - Unlikeliness(blue, red);
            if (fit > bestFit + 1e-9) {
                best = std::move(labs);
                bestFit = fit;
            }
        }
    return best;
}
