#pragma once
#include <optional>
#include <string>
#include <vector>

// One face in a font file.
struct TFontFile {
    std::string Path;
    int Index = 0;
};

// The installed face closest to a regular face of `family`, as fontconfig matches it.
std::optional<TFontFile> BestFontFileFor(const std::string& family);

// Every installed font, the closest to a regular face of `family` first, as fontconfig
// ranks them; empty when no font is installed at all.
std::vector<TFontFile> FontFilesFor(const std::string& family);
