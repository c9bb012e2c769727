#pragma once
// How well each colour of the code matches a band's colour as seen.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

// How saturated the camera and the light show the paints, as a share of their chroma: the
// share at which the bands of one part, seen in these Lab colours, best match paints of the
// code. Cameras and lights differ in this, and it holds for every band of a photo.
double SaturationOf(const std::vector<cv::Vec3f>& bands);

// The likelihood of each colour index for a band seen in the Lab colour (L 0..100) on a
// white-balanced picture whose paints show at the given saturation; they sum to 1.
std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab, double saturation);
