#include "window/swatchrows.h"

#include <algorithm>
#include <cstdlib>

TBandRole ChartRole(int position, TLayout layout) {
    return RoleOfPosition(position, layout).value_or(TBandRole::Multiplier);
}

std::vector<int> SwatchRows(TBandRole role) {
    std::vector<int> rows;
    for (int k = 0; k < ColorCount; ++k)
        if (Accepts(role, k))
            rows.push_back(k);
    return rows;
}

int NearestSwatchRow(TBandRole role, int row) {
    const std::vector<int> rows = SwatchRows(role);
    return *std::min_element(rows.begin(), rows.end(),
                             [row](int a, int b) { return std::abs(a - row) < std::abs(b - row); });
}

int ItemOfRow(TBandRole role, int row) {
    const std::vector<int> rows = SwatchRows(role);
    const auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}
