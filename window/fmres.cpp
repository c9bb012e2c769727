#include "window/fmres.h"

#include "art/buttonart.h"
#include "art/chartart.h"
#include "art/namecolumnart.h"
#include "art/resistorart.h"
#include "window/banner.h"
#include "window/phototypes.h"

#include <utility>

TfmRes::TfmRes(TStartup startup) : TForm(374, 280), startup_(std::move(startup)) {
    Caption = "Ohmerly";
    Left = 200;
    Top = 108;
    LoadPictures();

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
    Image1.OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image7.OnMouseMove = [this](int x, int y) { Image7MouseMove(x, y); };
    Image2.OnMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
    Image3.OnMouseMove = [this](int x, int y) { Image3MouseMove(x, y); };
    Image4.OnMouseMove = [this](int x, int y) { Image4MouseMove(x, y); };
    Image5.OnMouseMove = [this](int x, int y) { Image5MouseMove(x, y); };
    Image6.OnMouseMove = [this](int x, int y) { Image6MouseMove(x, y); };
    Image2.OnClick = [this] { Image2Click(); };
    Image3.OnClick = [this] { Image3Click(); };
    Image4.OnClick = [this] { Image4Click(); };
    Image5.OnClick = [this] { Image5Click(); };
    Image6.OnClick = [this] { Image6Click(); };
    Image8.OnClick = [this] { Image8Click(); };
    Image9.OnClick = [this] { Image9Click(); };
    OnKeyDown = [this](TKey key, TShift shift) { FormKeyDown(key, shift); };
    OnRedraw = [this] { FormRedraw(); };
    OnDescribe = [this] { FormDescribe(); };
    OnDataArrived = [this](const TArrivedData& data) { FormDataArrived(data); };
    if (startup_.ReadPhoto)
        DropTypes = PhotoTypes;
    Image2.OnItemAction = [this](int item) { Image2ItemAction(item); };
    Image3.OnItemAction = [this](int item) { Image3ItemAction(item); };
    Image4.OnItemAction = [this](int item) { Image4ItemAction(item); };
    Image5.OnItemAction = [this](int item) { Image5ItemAction(item); };
    Image6.OnItemAction = [this](int item) { Image6ItemAction(item); };
}

// The pictures the window is laid out with, before FormCreate runs. The stores are hidden
// before their pictures arrive, so that they keep them at their logical size; the colour
// names come last, as text waits for the fonts, which load meanwhile.
void TfmRes::LoadPictures() {
    for (TImage* store : {&Image13, &Image14, &Image15, &Image16, &Image17, &Image18})
        store->SetVisible(false);
    const TBitmap fiveBand = DrawResistor(TLayout::FiveBand);
    const TBitmap digits = DrawChart(TChart::Digit);
    const TBitmap colouredFour = DrawModeButton(TLayout::FourBand, TButtonLook::Coloured);
    const TBitmap greyFive = DrawModeButton(TLayout::FiveBand, TButtonLook::Grey);
    Image1.SetPicture(fiveBand);
    Image2.SetPicture(DrawChart(TChart::FirstDigit));
    Image3.SetPicture(digits);
    Image4.SetPicture(digits);
    Image5.SetPicture(DrawChart(TChart::Multiplier));
    Image6.SetPicture(DrawChart(TChart::Tolerance));
    Image8.SetPicture(colouredFour);
    Image9.SetPicture(greyFive);
    Image13.SetPicture(DrawModeButton(TLayout::FourBand, TButtonLook::Grey));
    Image14.SetPicture(colouredFour);
    Image15.SetPicture(greyFive);
    Image16.SetPicture(DrawModeButton(TLayout::FiveBand, TButtonLook::Coloured));
    Image17.SetPicture(DrawResistor(TLayout::FourBand));
    Image18.SetPicture(fiveBand);
    DrawColorNames(Image7.Canvas());
}

void TfmRes::FormCreate() {
    FillBandColor(BandColor);
    Resistor = StartupDefaults();
    BannerFontName = ChooseBannerFont(startup_.FontInstalled);
    DrawBannerAndBox();
}

void TfmRes::DrawBannerAndBox() {
    if (ShowsBanner())
        DrawBanner(Image11.Canvas(), BannerFontName, startup_.Year);
    TCanvas& box = Image12.Canvas();
    box.Pen.Color = clBlack;
    box.Rectangle(0, 0, 117, 21);
}

// Everything drawn again from the state, in the order the program first drew it and then
// changed it: the pictures of start-up, the layout's, the bands chosen, the result and the
// labels. The focus marker is the form's own and follows by itself.
void TfmRes::FormRedraw() {
    LoadPictures();
    BannerFontName = ChooseBannerFont(startup_.FontInstalled);
    DrawBannerAndBox();
    if (Resistor.FourBandMode)
        ShowFourBandPictures();
    PaintChosenBands();
    ShowResistance();
    for (const THoverLabel& label : LabelStrip)
        DrawLabel(label);
}

void TfmRes::FormShow() {
    ShowResistance();
}

// Redrawing the frame with the white brush also erases the previous line.
void TfmRes::ShowResistance() {
    TCanvas& box = Image12.Canvas();
    const TRect r = Image12.BoundsRect();
    box.Rectangle(0, 0, r.Width(), r.Height());
    box.TextOut(ResultLeft, ResultTop, ResultLine(Resistor));
}
