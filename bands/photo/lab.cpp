/*
 * Converts single colours between gamma-encoded sRGB and Lab. LabOfBgr goes through linear RGB and
 * white-relative XYZ, and BgrOfLab undoes those steps in reverse order, so a change to a matrix,
 * curve or white point must be made in both directions.
 */
#include "bands/photo/lab.h"

#include <algorithm>
#include <cmath>

namespace {

// These equal the row sums of the X and Z matrix rows, and the Y row sums to 1, so white (1, 1, 1)
// gives L 100 with a and b 0.
constexpr double Xn = 0.950456, Zn = 1.088754;
// Kappa * Epsilon is 8, so both branches of F give 24 / 116 at the threshold and the curve has no
// jump.
constexpr double Epsilon = 216.0 / 24389, Kappa = 24389.0 / 27;

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Encoded(double c) {
    // Lab can hold colours outside sRGB, whose channels come out below 0 or above 1; these are
    // clipped and do not convert back to the same Lab.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double F(double t) {
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

double FInverse(double f) {
    return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa;
}

} // namespace

cv::Vec3f LabOfBgr(const cv::Vec3f& bgr) {
    const double b = Linear(bgr[0]), g = Linear(bgr[1]), r = Linear(bgr[2]);
    const double x = (0.412453 * r + 0.357580 * g + 0.180423 * b) / Xn;
    const double y = 0.212671 * r + 0.715160 * g + 0.072169 * b;
    const double z = (0.019334 * r + 0.119193 * g + 0.950227 * b) / Zn;
    const double fx = F(x), fy = F(y), fz = F(z);
    return {static_cast<float>(116 * fy - 16), static_cast<float>(500 * (fx - fy)),
            static_cast<float>(200 * (fy - fz))};
}

cv::Vec3f BgrOfLab(const cv::Vec3f& lab) {
    const double fy = (lab[0] + 16) / 116, fx = fy + lab[1] / 500.0, fz = fy - lab[2] / 200.0;
    const double x = FInverse(fx) * Xn, y = FInverse(fy), z = FInverse(fz) * Zn;
    const double r = 3.240479 * x - 1.537150 * y - 0.498535 * z;
    const double g = -0.969256 * x + 1.875992 * y + 0.041556 * z;
    const double b = 0.055648 * x - 0.204043 * y + 1.057311 * z;
    return {static_cast<float>(Encoded(b)), static_cast<float>(Encoded(g)),
            static_cast<float>(Encoded(r))};
}
