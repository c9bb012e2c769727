#pragma once
#include <string>
#include <vector>

// One face in a font file.
struct TFontFile {
    std::string Path;
    int Index = 0;
};

// Every installed font, the closest to a regular face of `family` first, as fontconfig
// ranks them; empty when no font is installed at all.
std::vector<TFontFile> FontFilesFor(const std::string& family);
