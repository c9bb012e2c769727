// ohmerly_bakeglyphs OUTPUT: writes the C++ source of kBakedFonts (gui/text/bakedfaces.h):
// every glyph of every text the window can draw (window/windowtexts.h), rendered by this
// machine's faces at each device scale, for a build of the window without a font renderer.
#include "gui/screen.h"
#include "gui/text/fonts.h"
#include "gui/text/sizedface.h"
#include "model/cp1252.h"
#include "window/banner.h"
#include "window/windowtexts.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

// One family at one em size, and a font and scale that draw it.
struct TFaceToBake {
    // The last font and scale to reach this key stand for it; any pair will do, as the key already
    // fixes the family and em size.
    TFont Font;
    int Scale = 1;
    // The set drops characters that several texts share and keeps the codes ascending, which is
    // the order the glyph table is written in.
    std::set<char32_t> Codes;
};

std::map<std::pair<std::string, int>, TFaceToBake> FacesToBake() {
    std::map<std::pair<std::string, int>, TFaceToBake> faces;
    for (const auto& [font, characters] : WindowCharacters(IsFontInstalled))
        for (int scale = 1; scale <= kMaxDeviceScale; ++scale) {
            // Different point sizes and scales can come to the same em size. They then meet in one
            // entry that gathers the characters of both, so that no face is baked twice.
            TFaceToBake& face = faces[{font.first, EmPixels(font.second, scale)}];
            face.Font.Name = font.first;
            face.Font.Size = font.second;
            face.Scale = scale;
            // Read as unsigned, a byte such as 0xA9 stays 169 and does not turn negative before it
            // is looked up.
            for (unsigned char c : characters)
                face.Codes.insert(Cp1252ToUnicode(c));
        }
    return faces;
}

// A C++ string literal of plain ASCII text.
std::string Quoted(const std::string& text) {
    // Nothing is escaped here, so the text must hold no quote or backslash.
    return "\"" + text + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ohmerly_bakeglyphs OUTPUT\n");
        return 2;
    }
    // The three tables grow together in one pass, because the face rows hold indices into the
    // glyphs and the glyph rows hold offsets into the coverage.
    std::ostringstream faces, glyphs, coverage;
    std::size_t faceCount = 0, glyphCount = 0, offset = 0;
    for (auto& [key, bake] : FacesToBake()) {
        TSizedFace& face = SizedFaceFor(bake.Font, bake.Scale);
        // At this point glyphCount is still the index of the face's first glyph. If the first face
        // has 40 codes, the second one's row starts at 40.
        faces << "    {" << Quoted(key.first) << ", " << key.second << ", " << face.Ascent() << ", "
              << face.LineHeight() << ", " << glyphCount << ", " << bake.Codes.size() << "},\n";
        ++faceCount;
        for (char32_t code : bake.Codes) {
            const TGlyph& glyph = face.Glyph(code);
            // The offset is written before this glyph's own bytes are counted: after a first glyph
            // with 12 coverage bytes, the second starts at 12. A glyph without coverage shares its
            // offset with the next.
            glyphs << "    {" << static_cast<unsigned long>(code) << ", " << glyph.Left << ", "
                   << glyph.Top << ", " << glyph.Width << ", " << glyph.Height << ", "
                   << glyph.Advance << ", " << offset << "},\n";
            ++glyphCount;
            // The cast prints a number where the byte itself would print as a character. The line
            // breaks after each 32nd value over the whole table, not per glyph.
            for (std::uint8_t a : glyph.Coverage)
                coverage << static_cast<unsigned>(a) << (++offset % 32 ? "," : ",\n");
        }
    }
    std::string installed;
    std::size_t installedCount = 0;
    for (const char* family : kBannerFonts)
        if (IsFontInstalled(family)) {
            installed += "    " + Quoted(family) + ",\n";
            ++installedCount;
        }
    std::ofstream out(argv[1]);
    // Each row ends in a comma, so the closing 0 and nullptr complete their lists and keep both
    // arrays from being empty. Neither is counted in the numbers written last.
    out << "// Written by ohmerly_bakeglyphs from the build machine's faces.\n"
           "#include \"gui/text/bakedfaces.h\"\n\n"
           "namespace {\n\n"
           "const TBakedFace Faces[] = {\n"
        << faces.str() << "};\n\nconst TBakedGlyph Glyphs[] = {\n"
        << glyphs.str() << "};\n\nconst unsigned char Coverage[] = {\n"
        << coverage.str() << "0};\n\nconst char* const Installed[] = {\n"
        << installed << "    nullptr};\n\n} // namespace\n\n"
        << "const TBakedFonts kBakedFonts = {Faces, " << faceCount
        << ", Glyphs, Coverage, Installed, " << installedCount << "};\n";
    // A file that could not be opened or written leaves the stream failed, and the exit code is
    // then 1.
    return out.flush() ? 0 : 1;
}
