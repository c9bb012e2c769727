#pragma once
// A JPEG or PNG file decoded into 8-bit BGR pixels.
#include <opencv2/core.hpp>

#include <string>
#include <variant>

// The picture, or the line that says why the file is none.
std::variant<cv::Mat3b, std::string> DecodePicture(const std::string& path);
