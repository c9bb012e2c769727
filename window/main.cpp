// Ohmerly: decodes the colour bands of a leaded resistor.
#include "art/iconart.h"
#include "gui/a11y/loader.h"
#include "gui/application.h"
#include "gui/text/fonts.h"
#include "gui/x11/x11host.h"
#include "window/fmres.h"
#include "window/standardfiles.h"

#include <thread>

int main(int argc, char**) {
    OpenMissingStandardFiles();
    // Loading the font configuration takes longer than anything else before the first
    // frame; the X connection, the icons and the pictures without text need no fonts.
    // On two CPUs the start-up benchmark measured this thread faster than none on a quiet
    // machine (0.95 of the floor against 1.01 to 1.16), a little slower under heavy load.
    std::jthread fonts(PrepareFonts);
    auto host = MakeX11Host();
    TApplication Application(host.get());
    Application.Initialize();
    Application.Title = "Ohmerly";
    Application.Icons = DrawWindowIcons();
    auto& form = Application.CreateForm<TfmRes>(
        TStartup{ParamCountOf(argc), IsFontInstalled, CurrentYear()});
    // Screen readers: nothing of the accessibility bridge is loaded before the window shows.
    TBridgeLoader accessibility(Application, form);
    Application.OnShown = [&accessibility] { accessibility.Load(); };
    return Application.Run();
}
