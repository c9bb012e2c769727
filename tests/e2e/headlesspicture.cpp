// ohmerly_headless_picture OUT.png [X Y]...: writes, as a PNG file, the main window's
// picture drawn without any display after a pointer move to each (X, Y) in client pixels,
// with the faces of the font configuration of its environment: what the program shows
// under that configuration where nothing was expected of it.
#include "gui/png.h"
#include "gui/text/fonts.h"
#include "tests/support/headlesswindow.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0)
        return 2;
    THeadlessWindow window(TStartup{0, IsFontInstalled, CurrentYear()});
    for (int i = 2; i + 1 < argc; i += 2)
        window.Move(std::atoi(argv[i]), std::atoi(argv[i + 1]));
    return WritePng(window.Picture(), argv[1]) ? 0 : 1;
}
