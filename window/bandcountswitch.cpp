// The band-count switch: every switch starts again from pristine pictures and defaults.
#include "window/fmres.h"

void TfmRes::Image8Click() {
    if (Resistor.FourBandMode)
        return;
    ShowFourBandPictures();
    Resistor = FourBandDefaults();
    KeepKeyFocusOnASwatch();
    ShowResistance();
}

void TfmRes::Image9Click() {
    if (!Resistor.FourBandMode)
        return;
    Image8.SetPicture(Image14.Picture());
    Image9.SetPicture(Image15.Picture());
    Image1.SetPicture(Image18.Picture());
    Image5.SetVisible(true);
    Image4.SetPicture(Image3.Picture());
    Resistor = FiveBandDefaults();
    KeepKeyFocusOnASwatch();
    ShowResistance();
}

// The third chart takes the multipliers, and the fourth, which held them, goes.
void TfmRes::ShowFourBandPictures() {
    Image8.SetPicture(Image13.Picture());
    Image9.SetPicture(Image16.Picture());
    Image4.SetPicture(Image5.Picture());
    Image1.SetPicture(Image17.Picture());
    Image5.SetVisible(false);
}
