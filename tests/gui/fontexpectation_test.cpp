// Fonts expected ahead of the configuration: the expected face draws while the expectation
// holds, a face file that is gone or changed makes everything wait for the configuration,
// and ending the expectation finds every answer that the configuration gives otherwise.
#include "gui/canvas.h"
#include "gui/text/expectedanswers.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"
#include "gui/text/fonts.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TBitmap Drawn(const std::string& family) {
    TBitmap b(100, 30);
    TCanvas canvas(b);
    canvas.Font.Name = family;
    canvas.TextOut(0, 0, "Brenlow");
    return b;
}

// Each case asks for a family of its own: the faces of a family, once opened, stay for the
// process. A family of no font's name draws with the configuration's default face.
std::string FamilyOfCase(const std::string& name) {
    return "Ohmerly Expected " + name;
}

// An expectation of one family, drawn with the face at `path` as the file is now.
TFontExpectation ExpectationOf(const std::string& family, bool installed, const TFontFile& face) {
    TFontExpectation expectation(1);
    TExpectedFamily& e = expectation.front();
    e.Family = family;
    e.Installed = installed;
    e.Face = face;
    e.Stamp = StampOf(face.Path).value_or(TFileStamp{});
    return expectation;
}

// The expectation of `family` in DejaVu Serif, from a copy of its file in `folder`: another
// face than the one the configuration gives an unknown family.
TFontExpectation SerifExpectation(const TTempFolder& folder, const std::string& family,
                                  bool installed = false) {
    const std::string copy = folder.Path("serif.ttf");
    std::filesystem::copy_file(BestFontFileFor(FontConfig(), "DejaVu Serif")->Path, copy);
    return ExpectationOf(family, installed, {copy, 0});
}

TEST(ExpectFonts, DrawsTheExpectedFaceUntilTheConfigurationDisagrees) {
    const TTempFolder folder;
    const std::string family = FamilyOfCase("Serif");
    ASSERT_NE(Drawn("DejaVu Serif"), Drawn(FamilyOfCase("Unexpected")))
        << "the case needs a face other than the default";
    ASSERT_TRUE(ExpectFonts(SerifExpectation(folder, family)));
    EXPECT_EQ(Drawn(family), Drawn("DejaVu Serif"));
    EXPECT_TRUE(EndFontExpectation());
    EXPECT_EQ(Drawn(family), Drawn(FamilyOfCase("Unexpected")));
    EXPECT_FALSE(EndFontExpectation()) << "nothing is expected any more";
}

// What becomes of the recorded file between the build and the start.
TEST(ExpectFonts, WaitsForTheConfigurationWhenTheFaceFileChanged) {
    const struct {
        const char* name;
        void (*change)(const std::string& path);
    } cases[] = {
        {"Gone", [](const std::string& path) { std::filesystem::remove(path); }},
        {"Rewritten", [](const std::string& path) { std::ofstream(path) << "not a font"; }},
        {"Touched",
         [](const std::string& path) {
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                                        std::chrono::hours(1));
         }},
        {"Unreadable", [](const std::string& path) { std::filesystem::permissions(path, {}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTempFolder folder;
        const std::string family = FamilyOfCase(c.name);
        TFontExpectation expectation = SerifExpectation(folder, family, true);
        c.change(expectation.front().Face.Path);
        if (c.name == std::string("Unreadable") && StampOf(expectation.front().Face.Path))
            continue; // a process that may read every file
        EXPECT_FALSE(ExpectFonts(expectation));
        EXPECT_FALSE(IsFontInstalled(family));
        EXPECT_EQ(Drawn(family), Drawn(FamilyOfCase("Unexpected")));
        EXPECT_FALSE(EndFontExpectation());
    }
}

// A family whose file changed waits for the configuration; the others are still expected.
TEST(ExpectFonts, OnlyTheFamilyWhoseFileChangedWaits) {
    const TTempFolder folder;
    const std::string kept = FamilyOfCase("Kept"), changed = FamilyOfCase("Changed");
    TFontExpectation expectation = SerifExpectation(folder, kept, true);
    const std::string gone = folder.Path("gone.ttf");
    std::filesystem::copy_file(expectation.front().Face.Path, gone);
    expectation.push_back(ExpectationOf(changed, true, {gone, 0}).front());
    std::filesystem::remove(gone);
    EXPECT_FALSE(ExpectFonts(expectation));
    EXPECT_TRUE(IsFontInstalled(kept));
    EXPECT_FALSE(IsFontInstalled(changed));
    EXPECT_EQ(Drawn(kept), Drawn("DejaVu Serif"));
    EXPECT_EQ(Drawn(changed), Drawn(FamilyOfCase("Unexpected")));
    EXPECT_TRUE(EndFontExpectation());
}

// Installed-or-not is answered as expected, and a wrong answer is found at the end.
TEST(ExpectFonts, AnswersInstalledAsExpectedUntilTheEnd) {
    const struct {
        const char* family;
        bool expected;
        bool differs;
    } cases[] = {
        {"DejaVu Sans", true, false},
        {"DejaVu Sans", false, true},
        {"No Such Family", false, false},
        {"No Such Family", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.expected ? " expected" : " not expected"));
        const TTempFolder folder;
        TFontExpectation expectation = SerifExpectation(folder, c.family, c.expected);
        ASSERT_TRUE(ExpectFonts(expectation));
        EXPECT_EQ(IsFontInstalled(c.family), c.expected);
        EXPECT_EQ(EndFontExpectation(), c.differs);
        EXPECT_EQ(IsFontInstalled(c.family), c.expected != c.differs);
    }
}

// An expectation that the configuration agrees with keeps every face it opened.
TEST(ExpectFonts, AnExpectationThatHoldsEndsWithNothingToDrawAgain) {
    const std::string family = FamilyOfCase("Agreeing");
    const TFontFile face = *BestFontFileFor(FontConfig(), family);
    ASSERT_TRUE(ExpectFonts(ExpectationOf(family, false, face)));
    const TBitmap first = Drawn(family);
    EXPECT_FALSE(IsFontInstalled(family));
    EXPECT_FALSE(EndFontExpectation());
    EXPECT_EQ(Drawn(family), first);
}

} // namespace
