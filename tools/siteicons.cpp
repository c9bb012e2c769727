// ohmerly_siteicons FOLDER: writes the page's icons (gui/web/page/manifest.webmanifest) from
// the application's icon design, at the sizes browsers ask for: icon-32.png for the tab,
// icon-192.png and icon-512.png for the home screen and the app list.
#include "art/iconart.h"
#include "gui/png.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ohmerly_siteicons FOLDER\n");
        return 2;
    }
    for (int size : {32, 192, 512}) {
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!WritePng(DrawIcon(size), path)) {
            std::fprintf(stderr, "ohmerly_siteicons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
