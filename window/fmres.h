#pragma once
#include "gui/form.h"
#include "gui/image.h"
#include "model/colorcode.h"
#include "model/resistor.h"
#include "window/startup.h"

#include <array>
#include <string>
#include <vector>

// One swatch row of one chart: where the keyboard focus rests.
struct TChartRow {
    int Position = 1; // the band position the chart feeds, 1 to 5
    int Row = 1;      // 0 to 11
    bool operator==(const TChartRow&) const = default;
};

enum class TFocusState { Hidden, Shown };

// A label written on the hover label strip: its text, centred above a band.
struct THoverLabel {
    int CenterX = 0; // in the strip's pixels
    std::string Text;
    bool operator==(const THoverLabel&) const = default;
};

// Where a label's text starts on the strip, and its top; where the result line is drawn in
// the result box.
int LabelLeft(TCanvas& strip, const THoverLabel& label);
inline constexpr int LabelTop = 10;
inline constexpr int ResultLeft = 10, ResultTop = 4;

// What the window says of the last photo pasted or dropped on it, for the resistor it
// left: once the bands change again, it no longer holds.
struct TPhotoNote {
    std::string Text;
    TResistor For;
};

// The main window: a resistor drawing, a chart of colour swatches under each band, the
// colour names, two band-count buttons, the hover label strip, the result box and the
// maker's banner. Everything the window remembers between events is the state below.
class TfmRes : public TForm {
  public:
    explicit TfmRes(TStartup startup);

    // Controls in creation order; later ones lie on top. Image13 to Image18 are hidden
    // stores of pristine pictures that the band-count switch copies from.
    TImage Image1{*this, 44, 30, 180, 50};    // the resistor being coded
    TImage Image2{*this, 71, 80, 15, 180};    // chart under band 1
    TImage Image3{*this, 91, 80, 15, 180};    // chart under band 2
    TImage Image4{*this, 111, 80, 15, 180};   // chart under band 3
    TImage Image5{*this, 131, 80, 15, 180};   // chart under band 4 (five bands only)
    TImage Image6{*this, 162, 80, 15, 180};   // chart under band 5
    TImage Image7{*this, 12, 80, 55, 180};    // colour names
    TImage Image8{*this, 240, 30, 90, 25};    // four-band button
    TImage Image9{*this, 240, 62, 90, 25};    // five-band button
    TImage Image10{*this, 44, 4, 180, 25};    // hover label strip
    TImage Image11{*this, 216, 208, 145, 61}; // banner
    TImage Image12{*this, 228, 100, 117, 21}; // result box
    TImage Image13{*this, 236, 4, 37, 17};    // grey four-band button
    TImage Image14{*this, 300, 4, 33, 17};    // coloured four-band button
    TImage Image15{*this, 228, 128, 45, 25};  // grey five-band button
    TImage Image16{*this, 300, 128, 33, 21};  // coloured five-band button
    TImage Image17{*this, 4, 24, 29, 21};     // fresh four-band resistor
    TImage Image18{*this, 4, 52, 29, 21};     // fresh five-band resistor

    TBandColorTable BandColor{};
    TResistor Resistor{};
    int HoverIndex = 0; // colour index under the pointer at the last move over a chart
    std::string BannerFontName;
    // The keyboard focus is shown by the first key that moves it and hidden by Escape and
    // by any pointer move. Hidden or shown, it rests where the last move over a visible
    // chart left it, by pointer or by key; before any, on row 1 of the first chart.
    TFocusState KeyFocusState = TFocusState::Hidden;
    TChartRow KeyFocus{};
    // The labels the strip shows, in the order they were written since it was last
    // cleared; a label written where another was centred covers it and takes its place.
    std::vector<THoverLabel> LabelStrip;
    TPhotoNote PhotoNote;

    // Every pointer move hides the keyboard focus, then reaches the handlers.
    void MouseMove(int x, int y) override;

  private:
    void FormCreate();
    void FormShow();
    void FormMouseMove(int x, int y);
    void Image1MouseMove(int x, int y);
    void Image7MouseMove(int x, int y);
    void Image2MouseMove(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image4MouseMove(int x, int y);
    void Image5MouseMove(int x, int y);
    void Image6MouseMove(int x, int y);
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image8Click();
    void Image9Click();
    void FormKeyDown(TKey key, TShift shift);
    void FormRedraw();
    void FormDescribe();
    void FormDataArrived(const TArrivedData& data);
    void Image2ItemAction(int item);
    void Image3ItemAction(int item);
    void Image4ItemAction(int item);
    void Image5ItemAction(int item);
    void Image6ItemAction(int item);

    void LoadPictures();
    void DrawBannerAndBox();
    void ShowFourBandPictures();
    void PaintChosenBands();
    void DrawLabel(const THoverLabel& label);
    void ShowResistance();
    void HoverChart(int position, int y);
    void WriteLabel(TBandRole role, int index, int centerX);
    void ClearLabelStrip();
    void ChartClick(int position);
    void PaintBand(int position, int index);
    void CommandKey(TKey key);
    void PasteKey();
    void ReadPhotoBytes(const std::string& bytes);
    void PaintPhotoBands(const TPhotoPlacement& placed);
    void SayPhoto(std::string text);
    // The result line, then what the window says of a photo read for these bands.
    std::string ResultText() const;
    void MoveKeyFocus(TKey key);
    void ShowKeyFocusAt(TChartRow to);
    void DescribeChart(int position);
    void SwatchAction(int position, int item);
    TChartRow FocusMovedBy(TKey key) const;
    int NeighbourChart(int position, int step) const;
    void KeepKeyFocusOnASwatch();
    void HideKeyFocus();
    void ShowKeyFocusMarker();
    TImage& ChartOf(int position) const { return *charts_[position - 1]; }
    // The banner is drawn when the program was started without parameters.
    bool ShowsBanner() const { return startup_.ParamCount == 0; }

    TStartup startup_;
    const std::array<TImage*, 5> charts_{&Image2, &Image3, &Image4, &Image5, &Image6}; // by band
};
