#pragma once
// A resistor body symmetric left to right and top to bottom, described by its top-left
// quarter row by row.
#include "art/artcolors.h"
#include "art/pixelrun.h"

#include <algorithm>
#include <span>

// One row of the top-left quarter: an outline run, with body colour drawn over it.
struct TQuarterRow {
    int OutlineLeft, OutlineRight;
    int BodyLeft, BodyRight; // no body when BodyLeft > BodyRight
};

// Draws rows 0 to the bitmap's middle row and their mirror images; rows beyond the last
// of `quarter` repeat it. The left-right mirror axis lies halfway between x 0 and mirrorSum.
inline void DrawMirroredBody(TBitmap& b, std::span<const TQuarterRow> quarter, int mirrorSum,
                             TColor body) {
    for (int y = 0; y <= (b.Height() - 1) / 2; ++y) {
        const TQuarterRow& r = quarter[std::min<std::size_t>(y, quarter.size() - 1)];
        FillMirroredRun(b, y, r.OutlineLeft, r.OutlineRight, mirrorSum, ColorOf(OutlineColor));
        if (r.BodyLeft <= r.BodyRight)
            FillMirroredRun(b, y, r.BodyLeft, r.BodyRight, mirrorSum, body);
    }
}
