#pragma once
// Photos of resistors the tests make themselves: a body with its bands and leads on a plain
// ground, under a light of some colour, turned, blurred, noisy, with glare.
#include <opencv2/core.hpp>

#include <string>
#include <vector>

struct TScene {
    std::vector<int> Bands;          // colour indices, first band first
    cv::Vec3b Ground{245, 245, 245}; // BGR
    cv::Vec3b Body{150, 205, 225};   // BGR: a beige carbon-film body
    double Angle = 20;               // degrees from the horizontal
    double Length = 300;             // of the body, in pixels
    cv::Vec3d Light{1, 1, 1};        // gain of each BGR channel
    double Blur = 0;                 // Gaussian sigma, in pixels
    double Noise = 0;                // standard deviation, 0..255
    bool Glare = false;              // a highlight along the body
    bool Leads = true;               // or cropped to the body
    cv::Size Size{1280, 720};
};

// The scene drawn with the paints of the test's own, which differ somewhat from the
// reader's idea of them, as real paints do.
cv::Mat3b RenderScene(const TScene& scene);

// Writes the picture as PNG or, when the name ends in .jpg, JPEG.
void WritePicture(const cv::Mat3b& picture, const std::string& path);
