#pragma once
// The lights and cameras a picture may have been taken under, each weighed by how likely it
// is and how well the bands then match paints of the code. The code is decided over all of
// them together, so that bands which leave the light in doubt leave their colours in doubt
// too, rather than being read with the certainty of the one light that fits them best.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

struct TView {
    double Weight; // the views of a picture sum to 1
    // For each band: its colour under this view's light, in Lab (L 0..100) as under white
    // light, and the likelihood of each colour index, summing to 1.
    std::vector<cv::Vec3f> Labs;
    std::vector<std::array<double, ColorCount>> Likelihoods;
};

// The likeliest views first. With the light known (the picture was white-balanced from
// its ground or glare) only how saturated the camera shows the paints is in doubt;
// otherwise the light's colour and brightness are too, within what a tinted lamp, a
// camera's white balance or its exposure is off by.
enum class TLight { Known, Unknown };
// The body's colour weighs the lights too: bodies are lacquered in a few colours.
std::vector<TView> ViewsOf(const std::vector<cv::Vec3f>& bands, const cv::Vec3f& body,
                           TLight light);
