// Writes every picture the window shows, and the icon at the sizes a desktop installs,
// as PNG files into one folder:  ohmerly_drawart <folder>
#include "buttonart.h"
#include "chartart.h"
#include "icon.h"
#include "namecolumnart.h"
#include "pngfile.h"
#include "resistorart.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, TBitmap>> EveryPicture() {
    std::vector<std::pair<std::string, TBitmap>> pictures{
        {"resistor-five-band", DrawResistor(false)},
        {"resistor-four-band", DrawResistor(true)},
        {"chart-first-digit", DrawChart(TChart::FirstDigit)},
        {"chart-digit", DrawChart(TChart::Digit)},
        {"chart-multiplier", DrawChart(TChart::Multiplier)},
        {"chart-tolerance", DrawChart(TChart::Tolerance)},
        {"colour-names", DrawColorNames()},
        {"button-four-band-coloured", DrawModeButton(true, true)},
        {"button-four-band-grey", DrawModeButton(true, false)},
        {"button-five-band-coloured", DrawModeButton(false, true)},
        {"button-five-band-grey", DrawModeButton(false, false)},
    };
    for (int size : {16, 32, 48, 64, 128, 256})
        pictures.emplace_back("icon-" + std::to_string(size), DrawIcon(size));
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create %s: %s\n", argv[0], argv[1],
                     error.message().c_str());
        return 1;
    }
    for (const auto& [name, picture] : EveryPicture()) {
        const std::string path = (folder / (name + ".png")).string();
        if (!WritePng(picture, path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
