#pragma once
// The temperature coefficient band, the sixth band of a six-band code.
#include <optional>

// The temperature coefficient in ppm/K that the band's colour index gives, or none for a
// colour the band does not take (White, Gold, Silver).
std::optional<int> CoefficientOf(int color);
