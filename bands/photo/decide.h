#pragma once
// The code a photo shows, decided over all its bands together: how well each colour
// matches each band, what the code allows in each place, how likely the value is, and
// which end the band spacing reads from.
#include "bands/photo/sight.h"

#include <string>
#include <vector>

// A reading of the bands in reading order, with how sure the reader is of it (0 to 1).
struct TGuess {
    std::vector<int> Colors;
    double Confidence;
};

struct TPhotoDecision {
    bool Sure = false;
    std::string Why;              // when not sure: why
    std::vector<TGuess> Guesses;  // likeliest first: the reading, then the alternatives
    bool ToleranceUnseen = false; // three bands near one end: a faint band may be at the other
};

// How sure a reading must be to be given as read.
inline constexpr double SureConfidence = 0.9;
// Other readings are given as alternatives from this confidence on.
inline constexpr double AlternativeConfidence = 0.02;

TPhotoDecision DecideCode(const TPhotoSight& sight);
