#include "bands/everyday.h"

bool IsEverydayTolerance(const TDecimal& percent) {
    return percent >= TightestEverydayTolerance;
}

bool IsEverydayValue(const TDecimal& ohms) {
    return ohms < LeastRareValue;
}
