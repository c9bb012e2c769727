#pragma once
// CIE Lab (D65, L 0..100) of single sRGB colours, for the few colours the reader compares:
// a whole picture is never converted.
#include <opencv2/core.hpp>

// From BGR with channels 0..1.
cv::Vec3f LabOfBgr(const cv::Vec3f& bgr);
// To BGR with channels 0..1, clipped.
cv::Vec3f BgrOfLab(const cv::Vec3f& lab);
