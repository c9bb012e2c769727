#include "art/artcolors.h"

TColor PaintColor(int index) {
    return ColorOf(PaintColors[static_cast<std::size_t>(index)]);
}
