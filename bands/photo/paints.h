#pragma once
// How well each colour of the code matches a band's colour as seen.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

// How saturated the camera and the light show the paints, as a share of their chroma, and
// how well the bands of one part, seen in these Lab colours, match paints of the code at
// it (the sum of the log likelihoods of each band's likeliest colour): the share at which
// they match best. Cameras and lights differ in this, and it holds for every band of a
// photo.
struct TPaintFit {
    double Saturation, Fit;
};
TPaintFit BestSaturation(const std::vector<cv::Vec3f>& bands);

// The likelihood of each colour index for a band seen in the Lab colour (L 0..100) on a
// white-balanced picture whose paints show at the given saturation; they sum to 1.
std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab, double saturation);
