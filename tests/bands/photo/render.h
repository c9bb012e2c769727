#pragma once
// Photos of resistors the tests make themselves: a body with its bands and leads on a plain
// ground, under a light of some colour, turned, blurred, noisy, with glare.
#include "model/colorcode.h"

#include <opencv2/core.hpp>

#include <array>
#include <string>
#include <vector>

// Band paints as a camera might see them (BGR), in colour-code order.
using TPaints = std::array<cv::Vec3b, ColorCount>;
// The tests' own paints, each a little off a plain idea of the colour and of the reader's.
extern const TPaints TestPaints;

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
    TPaints Paints = TestPaints;
    cv::Size Size{1280, 720};
};

cv::Mat3b RenderScene(const TScene& scene);

// Writes the picture as PNG or, when the name ends in .jpg, JPEG.
void WritePicture(const cv::Mat3b& picture, const std::string& path);
