// The twelve colours by colour index: their names and their paint colours; the fresh
// bands of each layout.
#include "model/colorcode.h"

const std::array<std::string_view, ColorCount> ColorName{
    "Black", "Brown",  "Red",  "Orange", "Yellow", "Green",
    "Blue",  "Purple", "Grey", "White",  "Gold",   "Silver",
};

void FillBandColor(TBandColorTable& BandColor) {
    BandColor = PaintColors;
}

const TBands& PristineBands(TLayout layout) {
    using enum TColorIndex;
    static const TBands FiveBand{Brown, Blue, Red, Orange, Brown};
    static const TBands FourBand{Brown, Black, Red, std::nullopt, Gold};
    return layout == TLayout::FourBand ? FourBand : FiveBand;
}
