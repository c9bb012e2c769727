// The font configuration the program loads, held against the one fontconfig's own loader
// builds, both loaded in this process: every name the program asks for must resolve to
// the same faces, with the system's configuration and with ones that make the quick load
// fall back.
#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

void PrintTo(const TFontFile& file, std::ostream* out) {
    *out << file.Path << " #" << file.Index;
}

namespace {

using TConfigRef = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// The default face, the banner's choices, and aliases and metric substitutes that the
// configuration's rules resolve.
const char* const kNames[] = {"MS Sans Serif",   "Technical",   "Verdana",     "Arial",
                              "sans-serif",      "serif",       "monospace",   "Helvetica",
                              "Times New Roman", "Courier New", "DejaVu Sans", "No Such Family"};

void ExpectSameFaces(FcConfig* ours, FcConfig* theirs) {
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    for (const char* name : kNames) {
        EXPECT_EQ(BestFontFileFor(ours, name), BestFontFileFor(theirs, name)) << name;
        EXPECT_EQ(FontFilesFor(ours, name), FontFilesFor(theirs, name)) << name;
        EXPECT_EQ(IsFamilyInstalled(ours, name), IsFamilyInstalled(theirs, name)) << name;
    }
}

void ExpectSameFacesAsFontconfigsLoader() {
    TConfigRef ours(LoadFontConfig(), FcConfigDestroy);
    TConfigRef theirs(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    ExpectSameFaces(ours.get(), theirs.get());
}

TEST(LoadFontConfig, ResolvesEveryNameAsFontconfigsOwnLoader) {
    ExpectSameFacesAsFontconfigsLoader();
    // The test is only worth something where the names find fonts.
    TConfigRef ours(LoadFontConfig(), FcConfigDestroy);
    EXPECT_TRUE(BestFontFileFor(ours.get(), "MS Sans Serif"));
}

// Configurations named by FONTCONFIG_FILE that the quick load does not take: it must end
// where fontconfig's own loader ends, whatever that does with them.
TEST(LoadFontConfig, FallsBackAsFontconfigsOwnLoader) {
    const struct {
        const char* what;
        const char* text; // null: no such file
    } cases[] = {
        {"no cache folder", "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                            "  <dir>/usr/share/fonts</dir>\n"
                            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                            "</fontconfig>\n"},
        {"malformed", "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>/usr/share/fonts\n"},
        {"missing", nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file =
            ProcessTempFolder().Path("fallback-" + std::to_string(++n) + ".conf");
        std::remove(file.c_str());
        if (c.text)
            std::ofstream(file) << c.text;
        setenv("FONTCONFIG_FILE", file.c_str(), 1);
        ExpectSameFacesAsFontconfigsLoader();
        unsetenv("FONTCONFIG_FILE");
        std::remove(file.c_str());
    }
}

} // namespace
