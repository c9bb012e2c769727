#pragma once
// How well each colour of the code matches a band's colour as seen.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

// How well each paint, shown at the given saturation (a share of its chroma: cameras and
// lights show the paints paler or more vivid), matches a band seen in the Lab colour
// (L 0..100) on a white-balanced picture: not summing to 1, so that how well they match
// tells one light or saturation from another.
std::array<double, ColorCount> PaintMatches(const cv::Vec3f& lab, double saturation);

// How well a body seen in the Lab colour matches the colours resistor bodies are lacquered
// in, at the given saturation: in the units of PaintMatches.
double BodyMatch(const cv::Vec3f& lab, double saturation);

// The likelihood of each colour index for a band seen in the Lab colour (L 0..100) on a
// white-balanced picture whose paints show at the given saturation; they sum to 1.
std::array<double, ColorCount> PaintLikelihoods(const cv::Vec3f& lab, double saturation);
