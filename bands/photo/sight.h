#pragma once
// What the photo reader sees in a picture: the bands along the resistor's body, each with
// how well every colour of the code matches it under each light and camera the picture may
// have been taken under. Plain data, so that the program that loads the reader decides the
// code without the image libraries.
#include "model/colorcode.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct TBandSight {
    // Under each of the picture's views (TPhotoSight::Views, in their order): the likelihood
    // of each colour index, summing to 1.
    std::vector<std::array<double, ColorCount>> Likelihood;
    std::array<double, 3> Lab{}; // the colour seen under the likeliest view (L 0..100)
    double Start = 0, End = 0;   // along the body, from one end (0) to the other (1)
};

// Three bands with a space past them, at one end, wider than this share of the body likely
// have a fourth there, a tolerance band too faint to stand out.
inline constexpr double UnseenBandSpace = 0.25;

struct TPhotoSight {
    enum class TOutcome {
        Seen,       // the body and its bands were found
        NotPicture, // the file is not a picture the reader decodes
        NoResistor, // a picture, but no resistor body the reader can find in it
    } Outcome = TOutcome::Seen;
    std::string Why; // for NotPicture and NoResistor: what went wrong
    std::vector<TBandSight> Bands;
    // How likely each light and camera the picture may have been taken under is, given its
    // bands, likeliest first; they sum to 1.
    std::vector<double> Views;
    bool Cropped = false; // the picture shows the body alone, without the ground around it
};

// The reader's entry point, which the module exports under this name.
using TReadPhoto = void (*)(const char* path, TPhotoSight& sight);
inline constexpr const char* ReadPhotoEntry = "OhmerlyReadPhoto";
// The same for a picture already in memory, such as one pasted into the window.
using TReadPhotoBytes = void(const unsigned char* bytes, std::size_t size, TPhotoSight& sight);
inline constexpr const char* ReadPhotoBytesEntry = "OhmerlyReadPhotoBytes";
