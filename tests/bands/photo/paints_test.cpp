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

TEST(PaintLikelihoods, AGreySeenALittleOffIsNoFartherFromGreyThanAVividPaintFromItsOwn) {
    // A grey seen a little green, on a picture whose paints show pale: a camera errs on a
    // grey as much as on a vivid paint, so this is a grey, not a pale green.
    EXPECT_EQ(Likeliest({54, -9, 6}, 0.5), Index(TColorIndex::Grey));
    // And a red seen as far off is still red.
    EXPECT_EQ(Likeliest({44, 50, 30}, 1), Index(TColorIndex::Red));
}

} // namespace
