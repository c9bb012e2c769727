// How well the code's colours match a band's colour as seen.
#include "bands/photo/paints.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int Likeliest(const cv::Vec3f& lab, double saturation) {
    const std::array<double, ColorCount> likelihood = PaintLikelihoods(lab, saturation);
    return static_cast<int>(std::ranges::max_element(likelihood) - likelihood.begin());
}

TEST(PaintLikelihoods, AGoldBandIsGoldHoweverLightTheMetalShows) {
    // A yellow paint this light would be far more vivid.
    EXPECT_EQ(Likeliest({80, 4, 40}, 1), Index(TColorIndex::Gold));
    EXPECT_EQ(Likeliest({57, 8, 43}, 1), Index(TColorIndex::Gold));
}

TEST(BestSaturation, IsTheOneAtWhichTheBandsMatchPaints) {
    // Red, Orange and Blue at 0.6 of their chroma; Black and Grey, which have none, say
    // nothing, and alone leave the paints as they are.
    EXPECT_NEAR(BestSaturation({{44, 37, 25}, {60, 25, 37}, {33, 16, -34}, {14, 0, 0}}).Saturation,
                0.6, 0.051);
    EXPECT_EQ(BestSaturation({{14, 0, 0}, {54, 0, 0}}).Saturation, 1);
}

} // namespace
