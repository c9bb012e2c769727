#pragma once
// What most parts are: of a tolerance of 0.1 % or wider, and of a value below 100M Ohm.
// Tighter tolerances (Orange, Yellow and Grey bands) and higher values (which only the
// multipliers from Blue on give) are made for special uses only.
#include "bands/decimal.h"

// The tightest everyday tolerance in percent, and the least value of the rare high ones.
constexpr TDecimal TightestEverydayTolerance{1, -1};
constexpr TDecimal LeastRareValue{1, 8};

bool IsEverydayTolerance(const TDecimal& percent);
bool IsEverydayValue(const TDecimal& ohms);
