#pragma once
// The resistor's body in a picture: found apart from its leads and the ground, and cut out
// along its axis.
#include <opencv2/core.hpp>

#include <optional>
#include <string>
#include <variant>

// The ground's colour, in BGR (0..1) and in Lab (L 0..100), and how much it varies.
struct TGround {
    cv::Vec3f Bgr, Lab;
    float Spread;   // the typical distance of a ground pixel from Bgr
    double Crossed; // the share of the picture's edges unlike the ground
};

// The body straightened: its axis runs along the rows, from one end of the body at column 0
// to the other at the last column, in BGR with values 0..1.
struct TBody {
    cv::Mat3f Strip;
    std::optional<TGround> Ground; // none for a picture cropped to the body
};

// The body, or why none was found.
std::variant<TBody, std::string> FindBody(const cv::Mat3b& picture);
