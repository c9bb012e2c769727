// Ohmerly as a web page: the window's form in the browser's host (gui/web/).
#include "gui/application.h"
#include "gui/text/fonts.h"
#include "gui/web/host.h"
#include "window/fmres.h"

int main() {
    // The page's events drive the form after main returns: both outlive it.
    static TWebHost host;
    static TApplication Application(&host);
    Application.Initialize();
    Application.Title = "Ohmerly";
    Application.CreateForm<TfmRes>(TStartup{PageParamCount(), IsFontInstalled, CurrentYear()});
    return Application.Run();
}
