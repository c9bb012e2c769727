// ohmerly_expectfonts OUTPUT: writes the C++ source of BuiltFontExpectation
// (window/builtfonts.h) with this machine's font configuration's answers for every family
// the window uses: the default text's face and the banner's choices.
#include "gui/text/font.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fontexpectation.h"
#include "gui/text/fontmatch.h"
#include "window/banner.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A C++ string literal that holds exactly `text`.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            literal += escaped;
        } else {
            literal += static_cast<char>(c);
        }
    }
    return literal + "\"";
}

// The line of one family's answers; empty when its face has no readable file, so that the
// family waits for the configuration.
std::string Entry(FcConfig* config, const std::string& family) {
    const auto face = BestFontFileFor(config, family);
    const auto stamp = face ? StampOf(face->Path) : std::nullopt;
    if (!stamp)
        return {};
    return "        {" + Literal(family) + ", " +
           (IsFamilyInstalled(config, family) ? "true" : "false") + ", {" + Literal(face->Path) +
           ", " + std::to_string(face->Index) + "}, {" + std::to_string(stamp->Size) + ", " +
           std::to_string(stamp->ModifiedNs) + "}},\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ohmerly_expectfonts OUTPUT\n");
        return 2;
    }
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(LoadFontConfig(), FcConfigDestroy);
    std::string entries = Entry(config.get(), TFont{}.Name);
    for (const char* family : kBannerFonts)
        entries += Entry(config.get(), family);
    std::ofstream out(argv[1]);
    out << "// Written by ohmerly_expectfonts from the build machine's font configuration.\n"
           "#include \"window/builtfonts.h\"\n\n"
           "TFontExpectation BuiltFontExpectation() {\n"
           "    return {\n"
        << entries << "    };\n}\n";
    return out.flush() ? 0 : 1;
}
