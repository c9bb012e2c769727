// The lights and cameras a picture may have been taken under, and the bands' colours under
// each.
#include "bands/photo/lab.h"
#include "bands/photo/views.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum : int { Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, Grey, White, Gold, Silver };

// The Lab colours of sRGB colours (0..255) seen under a light whose blue, green and red are
// scaled as given.
std::vector<cv::Vec3f> UnderLight(const std::vector<cv::Vec3f>& rgbs, const cv::Vec3f& bgrGain) {
    std::vector<cv::Vec3f> labs(rgbs.size());
    std::ranges::transform(rgbs, labs.begin(), [&](const cv::Vec3f& rgb) {
        return LabOfBgr(cv::Vec3f(rgb[2] * bgrGain[0], rgb[1] * bgrGain[1], rgb[0] * bgrGain[2]) /
                        255.0f);
    });
    return labs;
}

// The likeliest colour of each band under the likeliest view.
std::vector<int> Likeliest(const std::vector<TView>& views) {
    std::vector<int> colors(views.front().Likelihoods.size());
    std::ranges::transform(views.front().Likelihoods, colors.begin(), [](const auto& likelihood) {
        return static_cast<int>(std::ranges::max_element(likelihood) - likelihood.begin());
    });
    return colors;
}

// How likely a band is to be of a colour, over all views.
double OverViews(const std::vector<TView>& views, std::size_t band, int color) {
    double likelihood = 0;
    for (const TView& view : views)
        likelihood += view.Weight * view.Likelihoods[band][static_cast<std::size_t>(color)];
    return likelihood;
}

const std::vector<cv::Vec3f> Brown_Grey_Yellow_Gold{
    {115, 65, 45}, {125, 125, 125}, {225, 195, 50}, {165, 125, 60}};
const cv::Vec3f Tan{210, 190, 145};

TEST(ViewsOf, SumToOneLikeliestFirst) {
    const std::vector<TView> views = ViewsOf(UnderLight(Brown_Grey_Yellow_Gold, {1, 1, 1}),
                                             LabOfBgr(Tan / 255), TLight::Unknown);
    ASSERT_FALSE(views.empty());
    double sum = 0;
    for (const TView& view : views)
        sum += view.Weight;
    EXPECT_NEAR(sum, 1, 1e-9);
    EXPECT_TRUE(std::ranges::is_sorted(views, std::ranges::greater{}, &TView::Weight));
}

TEST(ViewsOf, ReadsPaleBandsAtTheCamerasSaturation) {
    // Red, Orange and Blue at 0.6 of their chroma, under a known light.
    const std::vector<TView> views =
        ViewsOf({{44, 37, 25}, {60, 25, 37}, {33, 16, -34}}, {80, 2, 20}, TLight::Known);
    EXPECT_EQ(Likeliest(views), (std::vector<int>{Red, Orange, Blue}));
}

TEST(ViewsOf, UndoesATintedLightNothingWhiteShows) {
    // A bluish lamp: blue up by a quarter, red down by a sixth. Taken as white, it shows
    // the grey band as some other colour.
    const cv::Vec3f bluish{1.25f, 1, 0.85f};
    const std::vector<cv::Vec3f> bands = UnderLight(Brown_Grey_Yellow_Gold, bluish);
    const std::vector<TView> views =
        ViewsOf(bands, UnderLight({Tan}, bluish).front(), TLight::Unknown);
    EXPECT_EQ(Likeliest(views), (std::vector<int>{Brown, Grey, Yellow, Gold}));
    EXPECT_NE(Likeliest(ViewsOf(bands, {80, 2, 20}, TLight::Known))[1], Grey);
}

TEST(ViewsOf, LeavesAColourTheLightCouldChangeInDoubt) {
    // A grey seen a little green, with nothing else on the part to say whether the light or
    // the paint is green: Grey and a pale Green both stay likely enough to be weighed.
    const std::vector<cv::Vec3f> bands{LabOfBgr(cv::Vec3f(110, 130, 110) / 255),
                                       LabOfBgr(cv::Vec3f(30, 32, 38) / 255)};
    const std::vector<TView> views = ViewsOf(bands, LabOfBgr(Tan / 255), TLight::Unknown);
    EXPECT_GT(OverViews(views, 0, Grey), 0.02);
    EXPECT_GT(OverViews(views, 0, Green), 0.02);
}

} // namespace
