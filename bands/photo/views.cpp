#include "bands/photo/views.h"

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
// How bright the light and the camera's exposure leave the picture, with nothing white in it
// to tell: the exposures tried, and how far off usually.
constexpr std::array<double, 7> Exposures{0.8, 0.87, 0.93, 1, 1.07, 1.15, 1.25};
constexpr double UsualExposure = 0.15;
// The saturations a photo's paints are looked for at: from a pale camera's to a vivid one's.
constexpr double LeastSaturation = 0.5, MostSaturation = 1.2, SaturationStep = 0.05;
// Views this much less likely than the likeliest, and those past the likeliest few, add
// nothing a reading would notice.
constexpr double NegligibleView = 1e-3;
constexpr std::size_t MostViews = 200;

struct TLightGains {
    double Blue, Red, Exposure;
};

std::vector<double> Gains() {
    std::vector<double> gains{1};
    for (double off = GainStep; 1 + off <= MostGain + 1e-9; off += GainStep)
        gains.insert(gains.end(), {1 + off, 1 / (1 + off)});
    return gains;
}

std::vector<TLightGains> Lights(TLight light) {
    if (light == TLight::Known)
        return {{1, 1, 1}};
    std::vector<TLightGains> lights;
    for (const double blue : Gains())
        for (const double red : Gains())
            for (const double exposure : Exposures)
                lights.push_back({blue, red, exposure});
    return lights;
}

std::vector<double> Saturations() {
    std::vector<double> shares;
    for (double share = LeastSaturation; share <= MostSaturation + 1e-9; share += SaturationStep)
        shares.push_back(share);
    return shares;
}

std::vector<cv::Vec3f> Scaled(const std::vector<cv::Vec3f>& bgrs, const TLightGains& g) {
    std::vector<cv::Vec3f> labs;
    labs.reserve(bgrs.size());
    for (const cv::Vec3f& bgr : bgrs) {
        const auto gained = [&](float channel, double gain) {
            return std::min(1.0f, static_cast<float>(channel * gain * g.Exposure));
        };
        labs.push_back(
            LabOfBgr({gained(bgr[0], g.Blue), gained(bgr[1], 1), gained(bgr[2], g.Red)}));
    }
    return labs;
}

// The logarithm of how unlikely a light is that these gains undo.
double Unlikeliness(const TLightGains& g) {
    const double b = std::log(g.Blue) / UsualGain, r = std::log(g.Red) / UsualGain;
    const double e = std::log(g.Exposure) / UsualExposure;
    return 0.5 * (b * b + r * r + e * e);
}

struct TCandidate {
    double LogWeight;
    std::size_t Light;
    double Saturation;
};

// How likely a view is, as a logarithm: how likely its light is, and how well the body and
// each band, seen under it, then match a body colour and some paint at its saturation.
double LogWeight(const TLightGains& light, const std::vector<cv::Vec3f>& bandLabs,
                 const cv::Vec3f& bodyLab, double saturation) {
    double logWeight = -Unlikeliness(light) + std::log(BodyMatch(bodyLab, saturation));
    for (const cv::Vec3f& lab : bandLabs) {
        double sum = 0;
        for (const double m : PaintMatches(lab, saturation))
            sum += m;
        logWeight += std::log(sum);
    }
    return logWeight;
}

} // namespace

std::vector<TView> ViewsOf(const std::vector<cv::Vec3f>& bands, const cv::Vec3f& body,
                           TLight light) {
    std::vector<cv::Vec3f> bgrs(bands.size());
    std::ranges::transform(bands, bgrs.begin(), BgrOfLab);
    const std::vector<cv::Vec3f> bodyBgr{BgrOfLab(body)};
    const std::vector<TLightGains> lights = Lights(light);
    const std::vector<double> saturations = Saturations();
    std::vector<std::vector<cv::Vec3f>> labs; // of the bands, under each light
    std::vector<TCandidate> candidates;
    for (std::size_t l = 0; l < lights.size(); ++l) {
        labs.push_back(Scaled(bgrs, lights[l]));
        const cv::Vec3f bodyLab = Scaled(bodyBgr, lights[l]).front();
        for (const double share : saturations)
            candidates.push_back({LogWeight(lights[l], labs.back(), bodyLab, share), l, share});
    }
    std::ranges::sort(candidates, std::ranges::greater{}, &TCandidate::LogWeight);
    const double best = candidates.front().LogWeight;
    std::vector<TView> views;
    double total = 0;
    for (const TCandidate& c : candidates) {
        if (views.size() == MostViews || c.LogWeight < best + std::log(NegligibleView))
            break;
        TView view{std::exp(c.LogWeight - best), labs[c.Light], {}};
        for (const cv::Vec3f& lab : view.Labs)
            view.Likelihoods.push_back(PaintLikelihoods(lab, c.Saturation));
        total += view.Weight;
        views.push_back(std::move(view));
    }
    for (TView& view : views)
        view.Weight /= total;
    return views;
}
