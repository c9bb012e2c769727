// Band painting: a click on a chart paints the hovered colour onto its band.
#include "art/artcolors.h"
#include "art/resistorart.h"
#include "window/fmres.h"

void TfmRes::Image2Click() {
    ChartClick(1);
}
void TfmRes::Image3Click() {
    ChartClick(2);
}
void TfmRes::Image4Click() {
    ChartClick(3);
}
void TfmRes::Image5Click() {
    ChartClick(4);
}
void TfmRes::Image6Click() {
    ChartClick(5);
}

// A click carries no position: the colour is the one the last move over a chart recorded.
// A colour the band does not offer changes nothing at all.
void TfmRes::ChartClick(int position) {
    const int index = HoverIndex;
    const auto role = RoleOfPosition(position, LayoutOf(Resistor));
    if (!role || !Accepts(*role, index))
        return;
    PaintBand(position, index);
    ApplySelection(Resistor, position, index);
    ShowResistance();
}

// Each band strip is closed by outline pixels, so the fill from its centre repaints
// exactly that strip, whatever colour it holds now.
void TfmRes::PaintBand(int position, int index) {
    TCanvas& resistor = Image1.Canvas();
    resistor.Brush.Color = ColorOf(BandColor[index]);
    resistor.FloodFill(BandCenterX[position - 1], Image1.BoundsRect().Height() / 2,
                       ColorOf(OutlineColor), fsBorder);
}

// The bands whose colour differs from the fresh picture's, as the clicks left them.
void TfmRes::PaintChosenBands() {
    const TBands chosen = BandsOf(Resistor);
    const TBands& fresh = PristineBands(LayoutOf(Resistor));
    for (int position = 1; position <= 5; ++position)
        if (chosen[position - 1] && chosen[position - 1] != fresh[position - 1])
            PaintBand(position, Index(*chosen[position - 1]));
}
