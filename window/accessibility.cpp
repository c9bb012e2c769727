// What the controls say about themselves to readers other than the eye, made from the
// state whenever the tree is read; and a reader's action on a swatch.
#include "art/chartart.h"
#include "window/banner.h"
#include "window/fmres.h"
#include "window/swatchrows.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// A chart's name: the role of the band it feeds, by TBandRole.
constexpr std::array<const char*, 5> RoleName{"First digit", "Second digit", "Third digit",
                                              "Multiplier", "Tolerance"};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The colours of the bands the layout has, left to right.
std::string BandNames(const TResistor& r) {
    std::vector<std::string> names;
    for (const auto& band : BandsOf(r))
        if (band)
            names.emplace_back(ColorName[Index(*band)]);
    return Joined(names);
}

// The labels left to right.
std::vector<THoverLabel> LeftToRight(std::vector<THoverLabel> labels) {
    std::sort(labels.begin(), labels.end(),
              [](const THoverLabel& a, const THoverLabel& b) { return a.CenterX < b.CenterX; });
    return labels;
}

std::string StripText(const std::vector<THoverLabel>& labels) {
    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (const THoverLabel& label : LeftToRight(labels))
        texts.push_back(label.Text);
    return Joined(texts);
}

// Where each character of StripText lies: each label where DrawLabel puts it, the blank
// between two at the end of the first, without width.
std::vector<TRect> StripGlyphs(TCanvas& strip, const std::vector<THoverLabel>& labels) {
    std::vector<TRect> glyphs;
    for (const THoverLabel& label : LeftToRight(labels)) {
        if (!glyphs.empty()) {
            const TRect last = glyphs.back();
            glyphs.push_back({last.Right, last.Top, last.Right, last.Bottom});
        }
        for (const TRect& cell : strip.GlyphCells(LabelLeft(strip, label), LabelTop, label.Text))
            glyphs.push_back(cell);
    }
    return glyphs;
}

} // namespace

// The colour names and the stores show nothing of their own to read; the banner is there
// only while it is drawn. The window and every swatch carry the result line in their
// descriptions, so that whichever holds the focus tells a reader the new result when a
// click, a key or an action changes it, and a move of the focus changes no description.
void TfmRes::FormDescribe() {
    const TLayout layout = LayoutOf(Resistor);
    Description = ResultText();
    Image1.Accessibility = {.Role = TRole::Picture, .Name = BandNames(Resistor)};
    for (int position = 1; position <= 5; ++position)
        DescribeChart(position);
    for (TImage* quiet : {&Image7, &Image13, &Image14, &Image15, &Image16, &Image17, &Image18})
        quiet->Accessibility = {.InTree = false};
    Image8.Accessibility = {.Role = TRole::PushButton,
                            .Name = "Four bands",
                            .Clickable = true,
                            .Checked = layout == TLayout::FourBand};
    Image9.Accessibility = {.Role = TRole::PushButton,
                            .Name = "Five bands",
                            .Clickable = true,
                            .Checked = layout == TLayout::FiveBand};
    Image10.Accessibility = {.Role = TRole::Label,
                             .Name = StripText(LabelStrip),
                             .Glyphs = StripGlyphs(Image10.Canvas(), LabelStrip)};
    Image11.Accessibility = {
        .Role = TRole::Label,
        .InTree = ShowsBanner(),
        .Name = BannerText(startup_.Year),
        .Glyphs = ShowsBanner() ? BannerGlyphs(Image11.Canvas(), BannerFontName, startup_.Year)
                                : std::vector<TRect>{}};
    Image12.Accessibility = {
        .Role = TRole::StatusBar,
        .Name = ResultLine(Resistor),
        .Glyphs = Image12.Canvas().GlyphCells(ResultLeft, ResultTop, ResultLine(Resistor))};
    if (KeyFocusState == TFocusState::Shown)
        FocusItem(ChartOf(KeyFocus.Position),
                  ItemOfRow(ChartRole(KeyFocus.Position, layout), KeyFocus.Row));
    else
        FocusWindow();
}

// Each swatch is named by its colour and described as its hover label reads, then by the
// result line; the one of the colour the band has now is selected.
void TfmRes::DescribeChart(int position) {
    const TBandRole role = ChartRole(position, LayoutOf(Resistor));
    const auto band = BandsOf(Resistor)[position - 1];
    TAccessibility& a = ChartOf(position).Accessibility;
    a = {.Role = TRole::List, .Name = RoleName[static_cast<std::size_t>(role)]};
    const TRect bounds = ChartOf(position).BoundsRect();
    for (const int row : SwatchRows(role)) {
        if (band && Index(*band) == row)
            a.SelectedItem = static_cast<int>(a.Items.size());
        a.Items.push_back({std::string(ColorName[row]),
                           HoverLabel(role, row) + "; " + ResultText(),
                           {0, row * ChartRowHeight, bounds.Width(), (row + 1) * ChartRowHeight}});
    }
}

void TfmRes::Image2ItemAction(int item) {
    SwatchAction(1, item);
}
void TfmRes::Image3ItemAction(int item) {
    SwatchAction(2, item);
}
void TfmRes::Image4ItemAction(int item) {
    SwatchAction(3, item);
}
void TfmRes::Image5ItemAction(int item) {
    SwatchAction(4, item);
}
void TfmRes::Image6ItemAction(int item) {
    SwatchAction(5, item);
}

// As by keyboard: the focus moves onto the swatch and shows, then Space.
void TfmRes::SwatchAction(int position, int item) {
    const std::vector<int> rows = SwatchRows(ChartRole(position, LayoutOf(Resistor)));
    ShowKeyFocusAt({position, rows[static_cast<std::size_t>(item)]});
    FormKeyDown(TKey::Space, TShift::Plain);
}
