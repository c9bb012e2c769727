// Hover labels: the meaning of the swatch under the pointer, written above its band.
#include "art/chartart.h"
#include "art/resistorart.h"
#include "window/fmres.h"

#include <algorithm>

void TfmRes::FormMouseMove(int, int) {
    ClearLabelStrip();
}
void TfmRes::Image1MouseMove(int, int) {
    ClearLabelStrip();
}
void TfmRes::Image7MouseMove(int, int) {
    ClearLabelStrip();
}

void TfmRes::Image2MouseMove(int, int y) {
    HoverChart(1, y);
}
void TfmRes::Image3MouseMove(int, int y) {
    HoverChart(2, y);
}
void TfmRes::Image4MouseMove(int, int y) {
    HoverChart(3, y);
}
void TfmRes::Image5MouseMove(int, int y) {
    HoverChart(4, y);
}
void TfmRes::Image6MouseMove(int, int y) {
    HoverChart(5, y);
}

// Any y arrives here, also outside the column while the button is held after a press on
// it; the index it gives may lie outside the chart, and then no role accepts it.
void TfmRes::HoverChart(int position, int y) {
    HoverIndex = y / ChartRowHeight;
    if (ChartOf(position).Visible())
        KeyFocus = {position, std::clamp(HoverIndex, 0, ColorCount - 1)};
    const auto role = RoleOfPosition(position, LayoutOf(Resistor));
    if (role && Accepts(*role, HoverIndex))
        WriteLabel(*role, HoverIndex, BandCenterX[position - 1]);
    else
        ClearLabelStrip();
}

// Digit labels share one short cell that each new digit covers; the longer multiplier and
// tolerance labels clear the strip first so that nothing of a longer one remains, as does a
// digit over a longer label at its place (the third chart offers multipliers with four
// bands and digits with five).
void TfmRes::WriteLabel(TBandRole role, int index, int centerX) {
    const THoverLabel label{centerX, HoverLabel(role, index)};
    TCanvas& strip = Image10.Canvas();
    const bool coversLonger =
        std::any_of(LabelStrip.begin(), LabelStrip.end(), [&](const THoverLabel& l) {
            return l.CenterX == centerX && strip.TextWidth(l.Text) > strip.TextWidth(label.Text);
        });
    if (role == TBandRole::Multiplier || role == TBandRole::Tolerance || coversLonger)
        ClearLabelStrip();
    std::erase_if(LabelStrip, [&](const THoverLabel& l) { return l.CenterX == centerX; });
    LabelStrip.push_back(label);
    DrawLabel(label);
}

int LabelLeft(TCanvas& strip, const THoverLabel& label) {
    return label.CenterX - strip.TextWidth(label.Text) / 2;
}

void TfmRes::DrawLabel(const THoverLabel& label) {
    TCanvas& strip = Image10.Canvas();
    strip.Font.Color = clRed;
    strip.TextOut(LabelLeft(strip, label), LabelTop, label.Text);
}

void TfmRes::ClearLabelStrip() {
    LabelStrip.clear();
    TCanvas& strip = Image10.Canvas();
    strip.FillRect(Image10.Picture().Bounds());
}
