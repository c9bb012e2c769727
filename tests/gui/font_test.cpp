// Fonts: sizes in points, which families count as installed, what a missing one draws
// with, and a machine without any usable font.
#include "gui/canvas.h"
#include "gui/text/fontcache.h"
#include "gui/text/fonts.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>

namespace {

TEST(EmPixels, IsPointsAt96DpiRoundedAsWindowsDoes) {
    const std::pair<int, int> cases[] = {{8, 11},  {9, 12},    {18, 24},   {7, 9},        {10, 13},
                                         {11, 15}, {12, 16},   {1, 1},     {2, 3},        {0, 1},
                                         {-8, 1},  {384, 512}, {385, 512}, {INT_MAX, 512}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(EmPixels(points), pixels) << points << " pt";
}

TEST(IsFontInstalled, KnowsOnlyExactFamilyNames) {
    const std::pair<const char*, bool> cases[] = {
        {"DejaVu Sans", true},
        {"dejavu sans", true}, // fontconfig ignores case
        {"DejaVu Sans Condensed", true},
        {"Technical", false},
        {"Verdana", false},
        {"DejaVu", false},     // a prefix is no family
        {"DejaVuSans", false}, // nor the name without its blank
        {"sans-serif", false}, // an alias is what the matcher substitutes, not a font
        {"", false},
    };
    for (auto [family, installed] : cases)
        EXPECT_EQ(IsFontInstalled(family), installed) << family;
}

// A family that is not installed still draws, with the closest installed face.
TEST(FontMatch, AMissingFamilyDrawsWithAnInstalledFace) {
    TBitmap b(100, 30);
    TCanvas canvas(b);
    canvas.Font.Name = "No Such Family Anywhere";
    canvas.TextOut(0, 0, "Brenlow");
    int inked = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            inked += b.Pixel(x, y) != clWhite;
    EXPECT_GT(inked, 20);
    EXPECT_GT(canvas.TextWidth("Brenlow"), 30);
}

// Runs in a process of its own, in which fontconfig reads a configuration naming no
// font directory at all.
TEST(FontMatchDeathTest, NoUsableFontIsOneLineAndExitStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string config = ProcessTempFolder().Path("nofonts.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", config.c_str(), 1);
            TBitmap b(10, 10);
            TCanvas(b).TextOut(0, 0, "x");
        },
        ::testing::ExitedWithCode(1), "^ohmerly: no usable font found\n$");
}

} // namespace
