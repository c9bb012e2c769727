#pragma once
// Which rows of a chart hold a swatch: the keyboard focus rests on those alone, and each is
// an item of the chart's list for readers.
#include "model/colorcode.h"

#include <vector>

// The role whose colours the chart under band `position` offers; the chart that has no
// band in this layout is hidden and keeps the multipliers it shows in the other.
TBandRole ChartRole(int position, TLayout layout);

// The rows of a chart of that role that hold a swatch, top to bottom.
std::vector<int> SwatchRows(TBandRole role);

// The swatch row nearest to `row`, the upper one when two are as near.
int NearestSwatchRow(TBandRole role, int row);

// The item of the swatch on row `row`; -1 for a row without one.
int ItemOfRow(TBandRole role, int row);
