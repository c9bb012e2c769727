#pragma once
// The light's colour guessed from the bands themselves, for a picture in which nothing
// white or grey shows it: the bands are paints of the code, so the light is the colour at
// which they look most like some of them.
#include <opencv2/core.hpp>

#include <vector>

// The bands' Lab colours (L 0..100) as under white light: their channels scaled by the
// gains, within what a tinted lamp or a camera's white balance is off by, at which they
// best match paints of the code, less how unlikely a light that far off white is.
std::vector<cv::Vec3f> Uncast(const std::vector<cv::Vec3f>& bands);
