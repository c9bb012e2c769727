#pragma once
#include <string>

// One face in a font file.
struct TFontFile {
    std::string Path;
    int Index = 0;

    bool operator==(const TFontFile&) const = default;
};
