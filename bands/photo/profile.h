#pragma once
// The colours along the straightened body, and the bands among them.
#include <opencv2/core.hpp>

#include <vector>

// One colour in Lab (L 0..100) for each column of the strip.
using TProfile = std::vector<cv::Vec3f>;

// The colour of each column: from the middle rows of the body, leaving out the brightest
// pixels (glare on the lacquer) and the darkest (the shaded edges of the cylinder). The
// strip is white-balanced already.
TProfile ProfileOf(const cv::Mat3f& strip);

// A band: columns [Start, End) of the profile, and its colour.
struct TBandRun {
    int Start, End;
    cv::Vec3f Lab;
};

// The body's own colour and the bands that differ from it, from one end to the other.
struct TBandRuns {
    cv::Vec3f Body;
    std::vector<TBandRun> Bands;
};
TBandRuns BandRunsOf(const TProfile& profile);
