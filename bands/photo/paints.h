#pragma once
// How well each colour of the code matches a band's colour as seen.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>

// The likelihood of each colour index for a band seen in the Lab colour (L 0..100) on a
// white-balanced picture; they sum to 1.
std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab);
