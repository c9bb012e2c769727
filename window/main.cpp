// Ohmerly: decodes the colour bands of a leaded resistor.
#include "art/iconart.h"
#include "gui/a11y/loader.h"
#include "gui/application.h"
#include "gui/hostchoice/hostchoice.h"
#include "gui/programname.h"
#include "gui/text/fontload.h"
#include "gui/text/fonts.h"
#include "window/builtfonts.h"
#include "window/fmres.h"
#include "window/photoreader.h"
#include "window/standardfiles.h"

#include <cstdio>
#include <string>

int main(int argc, char**) {
    OpenMissingStandardFiles();
    // Loading the font configuration takes longer than anything else before the first
    // frame: it loads on a thread of its own, and the first frame is drawn with the faces
    // it gave when the program was built. In the rare case that it now answers otherwise,
    // the window is drawn again with its faces.
    TFontLoad fonts(BuiltFontExpectation());
    std::string error;
    const auto host = OpenChosenHost(error);
    if (!host) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, error.c_str());
        return 1;
    }
    TApplication Application(host.get());
    Application.Initialize();
    Application.Title = "Ohmerly";
    Application.Icons = DrawWindowIcons();
    TfmRes& form = Application.CreateForm<TfmRes>(
        TStartup{ParamCountOf(argc), IsFontInstalled, CurrentYear(), ReadPhotoWithModule});
    fonts.WhenLoaded(Application.Loop, [&form] { form.Redraw(); });
    // Neither the font configuration nor, for screen readers, the accessibility bridge is
    // loaded before the window shows.
    TBridgeLoader accessibility(Application, form);
    Application.OnShown = [&fonts, &accessibility] {
        fonts.LoadNow();
        accessibility.Load();
    };
    return Application.Run();
}
