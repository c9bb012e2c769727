#include "bands/coefficient.h"

#include "model/colorcode.h"

#include <array>

namespace {

// By colour index; 0 where the band takes no colour.
constexpr std::array<int, ColorCount> PpmPerKelvin{250, 100, 50, 15, 25, 20, 10, 5, 1, 0, 0, 0};

} // namespace

std::optional<int> CoefficientOf(int color) {
    if (color < 0 || color >= ColorCount || PpmPerKelvin[color] == 0)
        return std::nullopt;
    return PpmPerKelvin[color];
}
