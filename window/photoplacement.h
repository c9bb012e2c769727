#pragma once
// Where the bands read from a photo go on the window's resistor: the window has two
// layouts and its own charts, so a part is painted as read when it has four or five bands
// the charts offer, a three- or six-band part in the layout the window has when its
// value can be shown there, and what the bands cannot show is said instead.
#include "model/colorcode.h"

#include <string>
#include <vector>

struct TPhotoPlacement {
    bool Painted = false; // false: nothing can be painted, and Note says why
    TLayout Layout = TLayout::FiveBand;
    TBands Bands{};   // index = position - 1; none: the band stays as it is
    std::string Note; // what the painting leaves unsaid, or why there is none
};

// `colors`: colour indices in reading order; `now`: the layout the window shows.
TPhotoPlacement PlacePhotoBands(const std::vector<int>& colors, TLayout now);
