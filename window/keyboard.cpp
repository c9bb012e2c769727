// The keyboard: choosing colours and switching layouts without a pointer, copying the
// result line and closing the window.
#include "art/chartart.h"
#include "window/fmres.h"
#include "window/swatchrows.h"

#include <algorithm>

void TfmRes::FormKeyDown(TKey key, TShift shift) {
    if (shift == TShift::Ctrl)
        return CommandKey(key);
    switch (key) {
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
    case TKey::Home:
    case TKey::End:
        MoveKeyFocus(key);
        break;
    case TKey::Escape:
        HideKeyFocus();
        break;
    case TKey::Space:
    case TKey::Return:
        if (KeyFocusState == TFocusState::Shown)
            ChartOf(KeyFocus.Position).OnClick();
        break;
    case TKey::Four:
        Image8.OnClick();
        break;
    case TKey::Five:
        Image9.OnClick();
        break;
    default:
        break;
    }
}

void TfmRes::CommandKey(TKey key) {
    switch (key) {
    case TKey::C:
    case TKey::Insert:
        CopyToClipboard(ResultLine(Resistor));
        break;
    case TKey::Q:
    case TKey::W:
        Close();
        break;
    case TKey::V:
        PasteKey();
        break;
    default:
        break;
    }
}

// A hidden focus is only shown, on the swatch where it rests or the one nearest it (Home
// and End also take it to their swatch).
void TfmRes::MoveKeyFocus(TKey key) {
    const TChartRow to = FocusMovedBy(key);
    if (KeyFocusState == TFocusState::Shown && to == KeyFocus)
        return;
    ShowKeyFocusAt(to);
}

// Runs the chart's own pointer handler with a position inside the row, so the hover
// index, the label strip and what a click then does are exactly as for the pointer.
void TfmRes::ShowKeyFocusAt(TChartRow to) {
    KeyFocusState = TFocusState::Shown;
    KeyFocus = to;
    ChartOf(to.Position)
        .OnMouseMove(ChartRowHeight / 2, to.Row * ChartRowHeight + ChartRowHeight / 2);
    ShowKeyFocusMarker();
}

// The focus rests on swatches alone: Up and Down go to the next swatch of the chart, Home
// and End to its first and last, Left and Right to the same row of the next chart or the
// swatch nearest it there.
TChartRow TfmRes::FocusMovedBy(TKey key) const {
    const TLayout layout = LayoutOf(Resistor);
    TChartRow to{KeyFocus.Position,
                 NearestSwatchRow(ChartRole(KeyFocus.Position, layout), KeyFocus.Row)};
    const std::vector<int> rows = SwatchRows(ChartRole(to.Position, layout));
    const auto at = std::find(rows.begin(), rows.end(), to.Row);
    const bool arrowsMove = KeyFocusState == TFocusState::Shown;
    switch (key) {
    case TKey::Left:
    case TKey::Right:
        if (arrowsMove) {
            to.Position = NeighbourChart(to.Position, key == TKey::Left ? -1 : +1);
            to.Row = NearestSwatchRow(ChartRole(to.Position, layout), to.Row);
        }
        break;
    case TKey::Up:
        if (arrowsMove && at != rows.begin())
            to.Row = *(at - 1);
        break;
    case TKey::Down:
        if (arrowsMove && at + 1 != rows.end())
            to.Row = *(at + 1);
        break;
    case TKey::Home:
        to.Row = rows.front();
        break;
    case TKey::End:
        to.Row = rows.back();
        break;
    default:
        break;
    }
    return to;
}

// The next visible chart from `position` in the direction of `step`; `position` itself at
// either end.
int TfmRes::NeighbourChart(int position, int step) const {
    for (int p = position + step; p >= 1 && p <= 5; p += step)
        if (ChartOf(p).Visible())
            return p;
    return position;
}

// The multiplier chart under band 4 goes with the five-band layout; its row stays, now on
// the third column, which offers the multipliers instead. A column that now offers other
// colours keeps the row where it has a swatch; where not, a focus that shows moves to the
// nearest swatch as a key moves it.
void TfmRes::KeepKeyFocusOnASwatch() {
    while (!ChartOf(KeyFocus.Position).Visible())
        --KeyFocus.Position;
    const TChartRow to{
        KeyFocus.Position,
        NearestSwatchRow(ChartRole(KeyFocus.Position, LayoutOf(Resistor)), KeyFocus.Row)};
    if (KeyFocusState == TFocusState::Hidden)
        return;
    if (to == KeyFocus)
        ShowKeyFocusMarker();
    else
        ShowKeyFocusAt(to);
}

void TfmRes::HideKeyFocus() {
    KeyFocusState = TFocusState::Hidden;
    HideFocusMarker();
}

// Just inside the swatch's frame.
void TfmRes::ShowKeyFocusMarker() {
    const TRect chart = ChartOf(KeyFocus.Position).BoundsRect();
    const int top = chart.Top + KeyFocus.Row * ChartRowHeight;
    ShowFocusMarker({chart.Left + 1, top, chart.Right - 1, top + ChartRowHeight - 1});
}

void TfmRes::MouseMove(int x, int y) {
    HideKeyFocus();
    TForm::MouseMove(x, y);
}
