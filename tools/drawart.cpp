// Writes every picture the window shows, and the icon at the sizes a desktop installs with
// its transparency, as PNG files into one folder:  ohmerly_drawart <folder>
#include "art/iconart.h"
#include "art/picturelist.h"
#include "gui/png.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, TBitmap>> EveryPicture() {
    std::vector<std::pair<std::string, TBitmap>> pictures;
    for (const TNamedPicture& p : WindowPictures())
        pictures.emplace_back(p.Name, p.Draw());
    return pictures;
}

std::vector<std::pair<std::string, TIcon>> EveryIcon() {
    std::vector<std::pair<std::string, TIcon>> icons;
    for (int size : IconSizes())
        icons.emplace_back(IconPictureName(size), DrawIcon(size));
    return icons;
}

// Writes each picture as <folder>/<name>.png; false, once it has said which file it could
// not write.
template <class Picture>
bool WriteAll(const std::vector<std::pair<std::string, Picture>>& pictures,
              const std::filesystem::path& folder, const char* program) {
    for (const auto& [name, picture] : pictures) {
        const std::string path = (folder / (name + ".png")).string();
        if (!WritePng(picture, path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
            return false;
        }
    }
    return true;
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
    const bool written =
        WriteAll(EveryPicture(), folder, argv[0]) && WriteAll(EveryIcon(), folder, argv[0]);
    return written ? 0 : 1;
}
