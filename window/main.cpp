// Ohmerly: decodes the colour bands of a leaded resistor.
#include "art/iconart.h"
#include "gui/application.h"
#include "gui/hosts/hostchoice.h"
#include "gui/programname.h"
#include "gui/text/fonts.h"
#include "window/fmres.h"
#include "window/standardfiles.h"

#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char**) {
    OpenMissingStandardFiles();
    // Loading the font configuration takes longer than anything else before the first
    // frame; the connection, the icons and the pictures without text need no fonts.
    std::jthread fonts(PrepareFonts);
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
    Application.CreateForm<TfmRes>(TStartup{ParamCountOf(argc), IsFontInstalled, CurrentYear()});
    return Application.Run();
}
