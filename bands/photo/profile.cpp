#include "bands/photo/profile.h"

#include "bands/photo/lab.h"
#include "bands/photo/sight.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of each end of the body left out: the caps curve away into shade.
constexpr double EndShare = 0.04;
// A band differs from the body, shaded as the band is, by at least this much in a and b,
// or is darker than it by at least this much in L ...
constexpr float BandChroma = 8;
constexpr float BandDarkness = 40;
// A stretch that differs from the body this much in L, or is lighter and differs in a and b
// as a band does, with the body's colour on both sides of it, is a band too: a Gold or Brown
// band on a body of like hue looks like the body in shade, and a Silver one on a blue body
// like glare, but shade comes from the caps curving away, at the ends, and glare runs along
// the whole body.
constexpr float FaintBandLightness = 15;
// In the space past three bands (UnseenBandSpace), a stretch differing from the body by at
// least this much (CIE76), and this many times more than the rest of the space does, is
// taken for a tolerance band too faint to stand out.
constexpr float FaintBandDifference = 6;
constexpr float FaintBandContrast = 3;
// ... over at least this share of the body's length.
constexpr double LeastBandShare = 0.02;
// A stretch of the body's colour this short inside a band is glare or noise on the band.
constexpr double BridgedShare = 0.01;

// Whether a column's colour is the body's, in light or in shade: the body's ends and edges
// curve away from the light, and their colour darkens with its a and b shrinking alike.
float ShadedChroma(const cv::Vec3f& colour, const cv::Vec3f& body) {
    const float shade = colour[0] / std::max(body[0], 1.0f);
    return std::hypot(colour[1] - body[1] * shade, colour[2] - body[2] * shade);
}

bool IsBody(const cv::Vec3f& colour, const cv::Vec3f& body) {
    const float chroma = ShadedChroma(colour, body);
    // Glare on the lacquer is brighter than the body and paler: only a white band is
    // brighter and differs as much from it as the bands that are darker.
    const float least = colour[0] > body[0] ? 2.5f * BandChroma : BandChroma;
    return chroma < least && body[0] - colour[0] < BandDarkness;
}

// Whether a column is the body's colour, neither in shade nor in glare.
bool IsPlainBody(const cv::Vec3f& colour, const cv::Vec3f& body) {
    return IsBody(colour, body) && std::abs(body[0] - colour[0]) < FaintBandLightness &&
           (colour[0] <= body[0] || ShadedChroma(colour, body) < BandChroma);
}

cv::Vec3f MedianOf(std::vector<cv::Vec3f> colours) {
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        auto middle = colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2);
        std::nth_element(colours.begin(), middle, colours.end(),
                         [c](const cv::Vec3f& a, const cv::Vec3f& b) { return a[c] < b[c]; });
        median[c] = (*middle)[c];
    }
    return median;
}

// The body's colour: the one most columns lie near. The median of all columns is a first
// guess, which the bands pull away; the median of the columns near it is the body's.
cv::Vec3f BodyColourOf(const TProfile& profile) {
    cv::Vec3f body = MedianOf(profile);
    for (int round = 0; round < 2; ++round) {
        std::vector<cv::Vec3f> near;
        for (const cv::Vec3f& c : profile)
            if (IsBody(c, body))
                near.push_back(c);
        if (near.empty())
            break;
        body = MedianOf(std::move(near));
    }
    return body;
}

// The mean of the given values from begin to end.
float MeanOf(const std::vector<float>& values, int begin, int end) {
    float sum = 0;
    for (int x = begin; x < end; ++x)
        sum += values[static_cast<std::size_t>(x)];
    return sum / static_cast<float>(std::max(1, end - begin));
}

// The faint tolerance band in the wide space past three bands, if one shows there: the
// stretch of the bands' width that differs most from the body, one band's width from them.
void AddFaintBand(const TProfile& profile, int from, int to, TBandRuns& runs) {
    std::vector<TBandRun>& bands = runs.Bands;
    const int n = static_cast<int>(profile.size());
    if (bands.size() != 3)
        return;
    const int width = (bands[0].End - bands[0].Start + bands[1].End - bands[1].Start +
                       bands[2].End - bands[2].Start) /
                      3;
    const bool before = bands.front().Start - from > to - bands.back().End;
    if (std::max(bands.front().Start, n - bands.back().End) < UnseenBandSpace * n)
        return;
    const int begin = before ? from : bands.back().End + width;
    const int end = before ? bands.front().Start - width : to;
    if (end - begin < 2 * width)
        return;
    std::vector<float> differences;
    for (const cv::Vec3f& c : profile)
        differences.push_back(static_cast<float>(cv::norm(c - runs.Body)));
    // The band stands out from the body on both sides of it, as shade at an end does not.
    const int flank = std::max(1, width / 2);
    int best = begin + flank;
    for (int x = best; x + width + flank <= end; ++x)
        if (MeanOf(differences, x, x + width) > MeanOf(differences, best, best + width))
            best = x;
    if (best + width + flank > end)
        return;
    std::vector<float> rest;
    for (int x = begin; x < end; ++x)
        if (x < best || x >= best + width)
            rest.push_back(differences[static_cast<std::size_t>(x)]);
    std::ranges::nth_element(rest, rest.begin() + static_cast<std::ptrdiff_t>(rest.size() / 2));
    const float difference = MeanOf(differences, best, best + width);
    const float around = std::max({rest[rest.size() / 2], MeanOf(differences, best - flank, best),
                                   MeanOf(differences, best + width, best + width + flank)});
    if (difference < FaintBandDifference || difference < FaintBandContrast * (around + 1))
        return;
    const int margin = width / 4;
    const TBandRun faint{
        best, best + width,
        MedianOf({profile.begin() + best + margin, profile.begin() + best + width - margin})};
    bands.insert(before ? bands.begin() : bands.end(), faint);
}

} // namespace

TProfile ProfileOf(const cv::Mat3f& strip) {
    const int top = strip.rows / 5, bottom = strip.rows - strip.rows / 5;
    TProfile profile;
    std::vector<cv::Vec3f> column;
    for (int x = 0; x < strip.cols; ++x) {
        column.clear();
        for (int y = top; y < std::max(bottom, top + 1); ++y)
            column.push_back(strip(y, x));
        std::ranges::sort(column, {}, [](const cv::Vec3f& c) { return c[0] + c[1] + c[2]; });
        // The darker half above the darkest fifth: the band's paint, away from highlights.
        const std::size_t from = column.size() / 5, to = std::max(from + 1, column.size() / 2);
        cv::Vec3f sum(0, 0, 0);
        for (std::size_t i = from; i < to; ++i)
            sum += column[i];
        profile.push_back(LabOfBgr(sum / static_cast<float>(to - from)));
    }
    return profile;
}

TBandRuns BandRunsOf(const TProfile& profile) {
    const int n = static_cast<int>(profile.size());
    const int from = static_cast<int>(n * EndShare), to = n - from;
    const TProfile inner(profile.begin() + from, profile.begin() + to);
    TBandRuns runs{BodyColourOf(inner), {}};
    const int least = std::max(2, static_cast<int>(n * LeastBandShare));
    const int bridged = std::max(1, static_cast<int>(n * BridgedShare));
    const auto body = [&](int x) {
        return IsPlainBody(profile[static_cast<std::size_t>(x)], runs.Body);
    };
    for (int x = from; x < to;) {
        if (body(x)) {
            ++x;
            continue;
        }
        int end = x;
        for (;;) {
            while (end < to && !body(end))
                ++end;
            int resumes = end;
            while (resumes < to && resumes - end <= bridged && body(resumes))
                ++resumes;
            if (resumes == to || resumes - end > bridged)
                break;
            end = resumes;
        }
        const bool shade = (x == from || end == to) &&
                           std::count_if(profile.begin() + x, profile.begin() + end,
                                         [&](const cv::Vec3f& c) { return IsBody(c, runs.Body); }) *
                                   2 >
                               end - x;
        if (end - x >= least && !shade) {
            // The band's colour from its middle, away from the blur at its edges.
            const int margin = (end - x) / 4;
            runs.Bands.push_back(
                {x, end, MedianOf({profile.begin() + x + margin, profile.begin() + end - margin})});
        }
        x = end;
    }
    AddFaintBand(profile, from, to, runs);
    return runs;
}
