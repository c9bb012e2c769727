// The bands found along a body's colours, apart from its shade, its glare and its own colour.
#include "bands/photo/profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A beige body 480 columns long, with stretches of the colours given at [start, end), as
// shares of its length.
struct TStretch {
    double Start, End;
    cv::Vec3f Lab;
};

TProfile BodyWith(const std::vector<TStretch>& stretches) {
    constexpr int Length = 480;
    TProfile profile(Length, cv::Vec3f(80, 2, 22));
    for (const TStretch& s : stretches)
        for (int x = static_cast<int>(s.Start * Length); x < static_cast<int>(s.End * Length); ++x)
            profile[static_cast<std::size_t>(x)] = s.Lab;
    return profile;
}

// Three bands of the code at the usual places.
const std::vector<TStretch> Code{
    {0.15, 0.22, {45, 60, 40}}, {0.30, 0.37, {30, 30, -40}}, {0.45, 0.52, {45, 60, 40}}};

std::vector<TStretch> CodeAnd(const std::vector<TStretch>& more) {
    std::vector<TStretch> all = Code;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST(BandRunsOf, FindsBandsThatLookLikeTheBodyInShadeOrGlare) {
    const struct {
        const char* what;
        TProfile profile;
        std::size_t bands;
        double lastStart; // of the last band found, as a share of the body
    } cases[] = {
        {"three bands", BodyWith(Code), 3, 0.45},
        // Darker than the body in its own hue, as pale gold on beige shows, and the body's
        // colour on both sides: a band, where shade would reach an end.
        {"gold in the body's hue", BodyWith(CodeAnd({{0.80, 0.87, {58, 1.5, 16}}})), 4, 0.80},
        // Lighter and greyer than the body, as silver on it shows, but not along the whole of
        // it as glare runs.
        {"silver paler than the body", BodyWith(CodeAnd({{0.80, 0.87, {84, 0, 8}}})), 4, 0.80},
        // Too faint for a band anywhere, but the one stretch that stands out in the wide
        // space past three bands.
        {"a faint tolerance band", BodyWith(CodeAnd({{0.80, 0.87, {73, 2, 20}}})), 4, 0.80},
        // The body darkening towards an end is its cap curving away.
        {"shade at an end", BodyWith(CodeAnd({{0.90, 1.0, {58, 1.5, 16}}})), 3, 0.45},
        // What differs as little as noise does is no band, even where one is looked for.
        {"noise past the bands", BodyWith(CodeAnd({{0.80, 0.87, {78, 2, 22}}})), 3, 0.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TBandRuns runs = BandRunsOf(c.profile);
        EXPECT_EQ(runs.Bands.size(), c.bands);
        if (!runs.Bands.empty()) {
            EXPECT_NEAR(runs.Bands.back().Start / 480.0, c.lastStart, 0.01);
        }
    }
}

} // namespace
