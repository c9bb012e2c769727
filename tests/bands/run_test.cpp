// The command line: what each kind of argument prints, in text and in JSON, and the one
// line and status of each wrong one.
#include "tests/bands/runline.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CommandLine, DecodesWithRangeSeriesAndTheOtherEnd) {
    const TRunResult r = RunLine("brown BLACK Red gold");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, "1K Ohm   \u00B1 5%\n"
                     "bands: Brown Black Red Gold\n"
                     "range: 950 Ohm \u2026 1.05K Ohm\n"
                     "series: E3 E6 E12 E24 E48 E96 E192\n"
                     "tolerance series: E24 (\u00B1 5%) holds it\n"
                     "reversed: no code, Gold is no first digit\n");
}

// The end that is no code says why in a few words, whichever band refuses.
TEST(CommandLine, TheOtherEndSaysInAFewWordsWhyItIsNoCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"Brown Black Red Gold", "reversed: no code, Gold is no first digit\n"},
        {"Brown Black Gold Brown", "reversed: no code, Gold is no second digit\n"},
        {"Brown Black Black Pink Brown", "reversed: no code, Pink is no second digit\n"},
        {"White Black Black Black Brown", "reversed: no code, White is no tolerance\n"},
        {"Brown Orange Black Black White",
         "reading: reversed; as given no code, White is no tolerance\n"},
    };
    for (auto [bands, line] : cases) {
        const TRunResult r = RunLine(bands);
        EXPECT_EQ(r.Status, 0) << bands;
        EXPECT_NE(r.Out.find(line), std::string::npos) << bands << "\n" << r.Out;
    }
}

TEST(CommandLine, WarnsWhenBothEndsReadAndSaysWhichIsLikelier) {
    const TRunResult r = RunLine("Red Red Black Black Brown");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "220 Ohm   \u00B1 1%\n"
                     "bands: Red Red Black Black Brown\n"
                     "range: 217.8 Ohm \u2026 222.2 Ohm\n"
                     "series: E3 E6 E12 E24\n"
                     "tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"
                     "reversed: 10K Ohm   \u00B1 2%\n"
                     "reversed bands: Brown Black Black Red Red\n"
                     "reversed range: 9.8K Ohm \u2026 10.2K Ohm\n"
                     "reversed series: E3 E6 E12 E24 E48 E96 E192\n"
                     "reversed tolerance series: E48 or E24 (\u00B1 2%) holds it\n"
                     "warning: the bands read as a valid code from both ends\n"
                     "likelier: neither, the colours do not decide; on the part, the "
                     "tolerance band stands apart from the others and the first band is nearer "
                     "its end\n");
}

// The likelier line names every usual fact that only the likelier reading holds, and those
// only the other holds; the JSON gives them as keys, and each reading's own.
TEST(CommandLine, NamesWhatMakesOneReadingTheLikelier) {
    const std::pair<const char*, const char*> cases[] = {
        {"yellow violet black brown brown",
         "likelier: as given: only its tolerance is an everyday one (\u00B1 0.1% or wider) and "
         "only its value is an everyday one (below 100M Ohm)\n"},
        {"green blue black black brown",
         "likelier: as given: only its value is an everyday one (below 100M Ohm)\n"},
        {"brown black black orange",
         "likelier: reversed: only its tolerance is an everyday one (\u00B1 0.1% or wider)\n"},
        {"brown black violet",
         "likelier: as given: only its value is in the series its tolerance calls for, though "
         "only the other's value is an everyday one (below 100M Ohm)\n"},
        // 21K at 2 % is in E96 only, 230 Ohm in no series.
        {"red brown orange red", "likelier: as given: only its value is in any standard series\n"},
    };
    for (auto [bands, line] : cases) {
        const TRunResult r = RunLine(bands);
        EXPECT_EQ(r.Status, 0) << bands;
        EXPECT_NE(r.Out.find(line), std::string::npos) << bands << "\n" << r.Out;
    }
    const std::string json = RunLine("--json brown black violet").Out;
    EXPECT_NE(json.find(R"("likelier":"as given","likelier_because":"tolerance series",)"
                        R"("likelier_reasons":["tolerance series","any series"],)"
                        R"("likelier_despite":["everyday value"]})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("in_tolerance_series":true,"everyday_tolerance":true,)"
                        R"("everyday_value":false,)"),
              std::string::npos)
        << json;
}

TEST(CommandLine, NamesTheLikelierReadingWhenOnlyItIsInItsSeries) {
    const TRunResult r = RunLine("Red Orange Black Red Brown");
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("tolerance series: E96 or E24 (\u00B1 1%) does not hold it\n"
                         "reversed: 120K Ohm   \u00B1 2%\n"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("reversed tolerance series: E24 (\u00B1 2%) holds it; E48 does not\n"
                         "warning: the bands read as a valid code from both ends\n"
                         "likelier: reversed: only its value is in the series its tolerance "
                         "calls for\n"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(RunLine("--json Red Orange Black Red Brown")
                  .Out.find(R"("likelier":"reversed","likelier_because":"tolerance series",)"
                            R"("likelier_reasons":["tolerance series","any series"],)"
                            R"("likelier_despite":[]})"),
              std::string::npos);
}

TEST(CommandLine, BandsThatReadAlikeFromBothEndsNeedNoWarning) {
    const TRunResult r = RunLine("Brown Red Red Brown");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "1.2K Ohm   \u00B1 1%\n"
                     "bands: Brown Red Red Brown\n"
                     "range: 1.188K Ohm \u2026 1.212K Ohm\n"
                     "series: E12 E24 E192\n"
                     "tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"
                     "note: two figures are unusual at \u00B1 1%: parts as tight carry three\n"
                     "reversed: the same bands; both ends read alike\n");
    EXPECT_NE(RunLine("--json Brown Red Red Brown").Out.find(R"("same_both_ways":true)"),
              std::string::npos);
}

TEST(CommandLine, PrintsTheReversedReadingWhenOnlyItIsACode) {
    const TRunResult r = RunLine("gold red black brown");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "1K Ohm   \u00B1 5%\n"
                     "reading: reversed; as given no code, Gold is no first digit\n"
                     "bands: Brown Black Red Gold\n"
                     "range: 950 Ohm \u2026 1.05K Ohm\n"
                     "series: E3 E6 E12 E24 E48 E96 E192\n"
                     "tolerance series: E24 (\u00B1 5%) holds it\n");
}

TEST(CommandLine, EncodesBothLayoutsWithNearestValuesOffTheSeries) {
    const TRunResult r = RunLine("4k7");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "value: 4.7K Ohm\n"
                     "series: E3 E6 E12 E24 E192\n"
                     "four-band: Yellow Purple Red Gold\n"
                     "four-band result: 4.7K Ohm   \u00B1 5%\n"
                     "four-band tolerance series: E24 (\u00B1 5%) holds it\n"
                     "five-band: Yellow Purple Black Brown Brown\n"
                     "five-band result: 4.7K Ohm   \u00B1 1%\n"
                     "five-band tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"
                     "smd: 472, 4701\n");
}

// The nearest values come from every series standard at the tolerance, and only for a
// layout that has a code for the value.
TEST(CommandLine, NearestValuesFromBothSeriesWhereTheLayoutHasACode) {
    const TRunResult r = RunLine("4.71k");
    EXPECT_NE(r.Out.find("five-band tolerance series: E96 or E24 (\u00B1 1%) does not hold it\n"
                         "five-band nearest: 4.7K Ohm below, 4.75K Ohm above\n"),
              std::string::npos)
        << r.Out;
    EXPECT_EQ(r.Out.find("four-band nearest"), std::string::npos) << r.Out;
    EXPECT_EQ(RunLine("4701").Out.find("nearest"), std::string::npos);
    EXPECT_NE(RunLine("--json 4701").Out.find(R"("in_tolerance_series":false,"nearest":null)"),
              std::string::npos);
}

// A layout without a code says why, and nothing of series it has no code to be in.
TEST(CommandLine, SaysWhyALayoutHasNoCode) {
    const std::pair<const char*, std::string> cases[] = {
        {"4.75k", "four-band: none, too many significant digits\n"},
        {"0.047", "five-band: none, too small\n"},
        {"0.0047", "four-band: none, too small\n"},
        {"100G", "four-band: none, too large\n"},
        {"1T", "five-band: none, too large\n"},
        {"4701", "five-band: none, too many significant digits\n"},
    };
    for (const auto& [value, line] : cases) {
        const TRunResult r = RunLine(value);
        EXPECT_EQ(r.Status, 0);
        EXPECT_NE(r.Out.find(line), std::string::npos) << value << "\n" << r.Out;
        const std::string layout = line.substr(0, line.find(':'));
        EXPECT_EQ(r.Out.find(layout + " tolerance series"), std::string::npos) << r.Out;
    }
}

TEST(CommandLine, ToleranceOptionPicksTheBandOfBothLayouts) {
    for (const char* line :
         {"--tolerance 0.1 220", "--tolerance=0.1% 220", "220 --tolerance 0.1"}) {
        const TRunResult r = RunLine(line);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out.find("four-band: Red Red Brown Purple\n"), std::string::npos) << r.Out;
        EXPECT_NE(r.Out.find("five-band: Red Red Black Black Purple\n"), std::string::npos);
        EXPECT_NE(r.Out.find("tolerance series: E192 (\u00B1 0.1%) does not hold it"),
                  std::string::npos);
    }
}

// --tolerance 20 writes the three-band code alone, --tempco the six-band code alone, at
// the five-band code's tolerance unless --tolerance says otherwise.
TEST(CommandLine, ThreeAndSixBandCodesAreWrittenWhenAskedFor) {
    EXPECT_EQ(RunLine("--tolerance 20 4k7").Out,
              "value: 4.7K Ohm\n"
              "series: E3 E6 E12 E24 E192\n"
              "three-band: Yellow Purple Red\n"
              "three-band result: 4.7K Ohm   \u00B1 20%\n"
              "three-band tolerance series: E6 (\u00B1 20%) holds it\n"
              "smd: 472, 4701\n");
    EXPECT_EQ(RunLine("4k7 --tempco 50").Out,
              "value: 4.7K Ohm\n"
              "series: E3 E6 E12 E24 E192\n"
              "six-band: Yellow Purple Black Brown Brown Red\n"
              "six-band result: 4.7K Ohm   \u00B1 1%\n"
              "six-band tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"
              "six-band temperature coefficient: 50 ppm/K\n"
              "smd: 472, 4701\n");
    const std::pair<const char*, const char*> cases[] = {
        {"4k7 --tempco=15ppm/K --tolerance 0.1",
         "six-band: Yellow Purple Black Brown Purple Orange\n"},
        {"4k7 --tempco 1ppm", "six-band: Yellow Purple Black Brown Brown Grey\n"},
        {"4.75k --tolerance 20", "three-band: none, too many significant digits\n"},
        {"1.2k --tolerance 20%", "three-band nearest: 1K Ohm below, 1.5K Ohm above\n"},
        {"--json --tolerance 20 4k7",
         R"("three_band":{"code":true,"bands":["Yellow","Purple","Red"],)"},
        {"--json --tempco 250 4k7",
         R"("six_band":{"code":true,"bands":["Yellow","Purple","Black","Brown","Brown","Black"],)"},
        {"--json --tempco 250 4k7", R"("temperature_coefficient_ppm_per_k":250,)"},
    };
    for (auto [line, says] : cases) {
        const TRunResult r = RunLine(line);
        EXPECT_EQ(r.Status, 0) << line << "\n" << r.Err;
        EXPECT_NE(r.Out.find(says), std::string::npos) << line << "\n" << r.Out;
        EXPECT_EQ(r.Out.find("four-band"), std::string::npos) << line;
        EXPECT_EQ(r.Out.find("four_band"), std::string::npos) << line;
    }
}

// A code written whose bands read likelier from the other end says so.
TEST(CommandLine, WarnsOfAWrittenCodeThatReadsLikelierFromTheOtherEnd) {
    EXPECT_NE(RunLine("100M").Out.find(
                  "five-band note: read from the other end these bands are 160 Ohm \u00B1 1%, "
                  "the likelier reading; on the part, the tolerance band stands apart\n"),
              std::string::npos);
    EXPECT_EQ(RunLine("4k7").Out.find("other end"), std::string::npos);
}

TEST(CommandLine, ValueMayBeGivenAsTwoWords) {
    EXPECT_NE(RunLine("2.2 Ohm").Out.find("four-band: Red Red Gold Gold\n"), std::string::npos);
}

TEST(CommandLine, JsonCarriesTheSameFactsAsOneObject) {
    EXPECT_EQ(RunLine("--json Brown Black Black Brown Brown").Out,
              R"({"layout":"five-band","reading":"as given",)"
              R"("as_given":{"valid":true,"bands":["Brown","Black","Black","Brown","Brown"],)"
              R"("result":"1K Ohm   )"
              "\u00B1"
              R"( 1%","ohms":1000,"tolerance_percent":1,)"
              R"("range":{"low":990,"high":1010,"text":"990 Ohm )"
              "\u2026"
              R"( 1.01K Ohm"},"series":["E3","E6","E12","E24","E48","E96","E192"],)"
              R"("tolerance_series":"E96","tolerance_series_also":["E24"],)"
              R"("in_tolerance_series":true,"everyday_tolerance":true,"everyday_value":true,)"
              R"("notes":[]},)"
              R"("reversed":{"valid":true,"bands":["Brown","Brown","Black","Black","Brown"],)"
              R"("result":"110 Ohm   )"
              "\u00B1"
              R"( 1%","ohms":110,"tolerance_percent":1,)"
              R"("range":{"low":108.9,"high":111.1,"text":"108.9 Ohm )"
              "\u2026"
              R"( 111.1 Ohm"},"series":["E24","E48","E96","E192"],)"
              R"("tolerance_series":"E96","tolerance_series_also":["E24"],)"
              R"("in_tolerance_series":true,"everyday_tolerance":true,"everyday_value":true,)"
              R"("notes":[]},)"
              R"("both_valid":true,"same_both_ways":false,"likelier":null,)"
              R"("likelier_because":null,"likelier_reasons":[],"likelier_despite":[]})"
              "\n");
    EXPECT_EQ(RunLine("--json 0R47").Out,
              R"({"value":{"ohms":0.47,"text":"0.47 Ohm"},"read_with_milli":false,)"
              R"("series":["E3","E6","E12","E24","E192"],"below_least_band_code":false,)"
              R"("four_band":{"code":true,"bands":["Yellow","Purple","Silver","Gold"],)"
              R"("result":"0.47 Ohm   )"
              "\u00B1"
              R"( 5%","tolerance_percent":5,"tolerance_series":"E24",)"
              R"("tolerance_series_also":[],"in_tolerance_series":true,"nearest":null,)"
              R"("notes":[]},)"
              R"("five_band":{"code":true,"bands":["Yellow","Purple","Black","Pink","Brown"],)"
              R"("result":"0.47 Ohm   )"
              "\u00B1"
              R"( 1%","tolerance_percent":1,"tolerance_series":"E96",)"
              R"("tolerance_series_also":["E24"],"in_tolerance_series":true,"nearest":null,)"
              R"("notes":[]},)"
              R"("smd":["R47","R470"],"as_marking":{"marking":"0R47","ambiguous":false,)"
              R"("readings":[{"ohms":0.47,"text":"0.47 Ohm","form":"four digits",)"
              R"("kind":"four characters, R as the decimal point","tolerance_percent":null,)"
              R"("series":["E3","E6","E12","E24","E192"]}]}})"
              "\n");
}

TEST(CommandLine, EmptyArgumentIsNoValue) {
    const TRunResult r = RunBands({""});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "ohmerly-bands: \"\" is not a resistance value; write it as 4700, 4.7k, "
                     "4k7, 0R47 or 2.2 Ohm\n");
}

// The user's text is quoted in the line so that no two texts read alike: printable UTF-8
// as it is, a backslash and a quote escaped, any other byte as \xNN; a long one is cut.
TEST(CommandLine, ErrorLineQuotesTheArgumentUnambiguouslyOnOneLine) {
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {
        {{"red\nred", "red", "red", "gold"},
         "ohmerly-bands: unknown colour \"red\\x0Ared\"; try --help\n"},
        {{"4k\x7f"},
         "ohmerly-bands: \"4k\\x7F\" is not a resistance value; write it as 4700, "
         "4.7k, 4k7, 0R47 or 2.2 Ohm\n"},
        {{"--\tx"}, "ohmerly-bands: unknown option \"--\\x09x\"; try --help\n"},
        // A C1 control in UTF-8 (U+009B, which terminals take as the start of a control
        // sequence), a stray continuation byte, a byte that is no UTF-8, and the character
        // that turns the line's direction (U+202E).
        {{"red", "red", "red",
          "\xC2\x9B"
          "31m"},
         "ohmerly-bands: unknown colour \"\\xC2\\x9B31m\"; try --help\n"},
        {{"\x80rod", "red", "red", "gold"},
         "ohmerly-bands: unknown colour \"\\x80rod\"; try --help\n"},
        {{"xyz\xFF", "red", "red"}, "ohmerly-bands: unknown colour \"xyz\\xFF\"; try --help\n"},
        {{"\xE2\x80\xAExyz", "red", "red"},
         "ohmerly-bands: unknown colour \"\\xE2\\x80\\xAExyz\"; try --help\n"},
        // An overlong form and a lone surrogate are no UTF-8 either.
        {{"\xC0\xAF", "red", "red"}, "ohmerly-bands: unknown colour \"\\xC0\\xAF\"; try --help\n"},
        {{"\xED\xA0\x80", "red", "red"},
         "ohmerly-bands: unknown colour \"\\xED\\xA0\\x80\"; try --help\n"},
        // Printable UTF-8 is shown as it is.
        {{"r\xC3\xB6t", "red", "red", "gold"},
         "ohmerly-bands: unknown colour \"r\xC3\xB6t\"; try --help\n"},
        // The text \xFF and the byte 0xFF read apart; a quote and a backslash are escaped.
        {{"\\xFF", "red", "red"}, "ohmerly-bands: unknown colour \"\\\\xFF\"; try --help\n"},
        {{"\"", "red", "red"}, "ohmerly-bands: unknown colour \"\\\"\"; try --help\n"},
        {{"a\\\"b", "red", "red"}, "ohmerly-bands: unknown colour \"a\\\\\\\"b\"; try --help\n"},
    };
    for (const auto& [args, err] : cases) {
        const TRunResult r = RunBands(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Err, err);
    }
    const std::string longText(100, '1');
    const TRunResult r = RunBands({longText});
    EXPECT_EQ(r.Err, "ohmerly-bands: \"" + std::string(64, '1') +
                         "\"... is too long for a resistance value\n");
    // The cut falls between characters: a two-byte character that starts within the limit
    // is kept whole.
    const std::string straddling = std::string(63, '1') + "\xC3\xB6" + std::string(10, '1');
    EXPECT_EQ(RunBands({straddling}).Err, "ohmerly-bands: \"" + std::string(63, '1') +
                                              "\xC3\xB6\"... is too long for a resistance value\n");
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    const TRunResult help = RunLine("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("Usage: ohmerly-bands ", 0), 0u);
    // Its lines fit 79 columns; the facts of the colour code read on across them.
    std::string unwrapped;
    std::istringstream lines(help.Out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        const std::size_t text = line.find_first_not_of(' ');
        unwrapped += line.empty() ? "\n" : " ";
        unwrapped += line.substr(std::min(text, line.size()));
    }
    for (const char* fact :
         {"IEC 60062:2016",
          "Black Brown Red Orange Yellow Green Blue Purple Grey White "
          "Gold Silver Pink, in any case, also Violet, Gray;",
          "in percent: 10 5 2 1 0.5 0.25 0.1 0.05 0.02 0.01, or 20 for none (three bands); by "
          "default 5 for four bands and 1 for five",
          "in ppm/K: 250 100 50 25 20 15 10 5 1",
          "ppm/K: Black 250, Brown 100, Red 50, Orange 15, Yellow 25, Green 20, Blue 10, "
          "Purple 5, Grey 1.",
          "4L7, 1M, 4.7meg, 2m2, 1T", "--smd MARKING  reads a marking"})
        EXPECT_NE(unwrapped.find(fact), std::string::npos) << fact << "\n" << unwrapped;
    const TRunResult version = RunLine("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out.rfind("ohmerly-bands ", 0), 0u);
    EXPECT_EQ(version.Out.back(), '\n');
}

TEST(CommandLine, AnyWrongArgumentGivesOneLineAndStatusTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "ohmerly-bands: give 1, 3, 4, 5 or 6 colours, one value, or --smd MARKING; try "
             "--help\n"},
        {"--json", "ohmerly-bands: give 1, 3, 4, 5 or 6 colours, one value, or --smd MARKING; "
                   "try --help\n"},
        {"red black", "ohmerly-bands: give 1, 3, 4, 5 or 6 colours, or one value; got 2 colours\n"},
        {"red black red black red black red",
         "ohmerly-bands: give 1, 3, 4, 5 or 6 colours, or one value; got 7 colours\n"},
        {"xyz red black gold", "ohmerly-bands: unknown colour \"xyz\"; try --help\n"},
        {"--color red red red gold", "ohmerly-bands: unknown option \"--color\"; try --help\n"},
        {"-j 4k7", "ohmerly-bands: unknown option \"-j\"; try --help\n"},
        {"4k7 --tolerance", "ohmerly-bands: --tolerance needs a value: 10 5 2 1 0.5 0.25 0.1 0.05 "
                            "0.02 0.01, or 20 for none\n"},
        {"4k7 --tolerance 3", "ohmerly-bands: no tolerance band is \"3\"; the bands are 10 5 2 1 "
                              "0.5 0.25 0.1 0.05 0.02 0.01, or 20 for none\n"},
        {"--tolerance 5 red red red gold",
         "ohmerly-bands: --tolerance is for a value; colours carry their own tolerance band\n"},
        {"4.7.1k", "ohmerly-bands: \"4.7.1k\" is not a resistance value; write it as 4700, "
                   "4.7k, 4k7, 0R47 or 2.2 Ohm\n"},
        {"gold white white gold",
         "ohmerly-bands: band 1 (first digit) does not take Gold; it takes Brown, Red, "
         "Orange, Yellow, Green, Blue, Purple, Grey, White; read from the other end it is no "
         "code either\n"},
        {"pink red black gold",
         "ohmerly-bands: band 1 (first digit) does not take Pink; it takes Brown, Red, "
         "Orange, Yellow, Green, Blue, Purple, Grey, White; read from the other end it is no "
         "code either\n"},
        {"brown pink white white black",
         "ohmerly-bands: band 2 (second digit) does not take Pink; it takes Black, Brown, Red, "
         "Orange, Yellow, Green, Blue, Purple, Grey, White; read from the other end it is no "
         "code either\n"},
        {"red red red black",
         "ohmerly-bands: band 4 (tolerance) does not take Black; it takes Brown, Red, Orange, "
         "Yellow, Green, Blue, Purple, Grey, Gold, Silver; read from the other end it is no code "
         "either\n"},
        {"gold red black",
         "ohmerly-bands: band 1 (first digit) does not take Gold; it takes Brown, Red, "
         "Orange, Yellow, Green, Blue, Purple, Grey, White; read from the other end it is no "
         "code either\n"},
        {"red", "ohmerly-bands: one band alone is a zero-ohm link, which is Black, not Red\n"},
        {"--tolerance 2O 4k7", "ohmerly-bands: no tolerance band is \"2O\"; the bands are 10 5 2 1 "
                               "0.5 0.25 0.1 0.05 0.02 0.01, or 20 for none\n"},
        // Only a value has codes to write with a temperature coefficient, and only the
        // table's; three bands have none.
        {"4k7 --tempco", "ohmerly-bands: --tempco needs a value in ppm/K: 250 100 50 25 20 15 "
                         "10 5 1\n"},
        {"4k7 --tempco 30", "ohmerly-bands: no temperature coefficient band is \"30\"; the bands "
                            "are 250 100 50 25 20 15 10 5 1 (ppm/K)\n"},
        {"4k7 --tempco 0.5", "ohmerly-bands: no temperature coefficient band is \"0.5\"; the "
                             "bands are 250 100 50 25 20 15 10 5 1 (ppm/K)\n"},
        {"4k7 --tempco 50 --tolerance 20",
         "ohmerly-bands: --tempco gives six bands, and --tolerance 20 three; a six-band code has "
         "a tolerance band\n"},
        {"--tempco 50 red red red gold",
         "ohmerly-bands: --tempco is for a value; colours carry their own temperature "
         "coefficient\n"},
        {"0 --tempco 50",
         "ohmerly-bands: --tempco is for the codes of a value; a zero-ohm link has none\n"},
        {"--smd 103 --tempco 50",
         "ohmerly-bands: --tempco is for a value; a marking carries its own\n"},
        {"--tolerance=5k 4k7", "ohmerly-bands: no tolerance band is \"5k\"; the bands are 10 5 2 1 "
                               "0.5 0.25 0.1 0.05 0.02 0.01, or 20 for none\n"},
        {"0 --tolerance 5",
         "ohmerly-bands: --tolerance is for the codes of a value; a zero-ohm link has none\n"},
        {"01C", "ohmerly-bands: \"01C\" is an SMD marking, not a resistance value; --smd 01C "
                "reads it as 10K Ohm\n"},
        {"--smd", "ohmerly-bands: --smd needs a marking, such as 103, 1002, 4R7 or 01C\n"},
        {"--smd xyz", "ohmerly-bands: \"xyz\" is no SMD marking; the markings are three digits "
                      "(103), four digits (1002), either with R as the decimal point (4R7, "
                      "49R9), EIA-96 (01C), and 0, 00, 000 or 0000 for a zero-ohm link\n"},
        {"--smd=012", "ohmerly-bands: \"012\" is no SMD marking; the markings are three digits "
                      "(103), four digits (1002), either with R as the decimal point (4R7, "
                      "49R9), EIA-96 (01C), and 0, 00, 000 or 0000 for a zero-ohm link\n"},
        {"--smd 103 4k7",
         "ohmerly-bands: --smd reads a marking alone; \"4k7\" is one argument too many\n"},
        {"--smd 103 --tolerance 5",
         "ohmerly-bands: --tolerance is for a value; a marking carries its own\n"},
        // An option's value that looks like an option is one the user left out.
        {"--tolerance --json 4k7", "ohmerly-bands: --tolerance needs a value: 10 5 2 1 0.5 0.25 "
                                   "0.1 0.05 0.02 0.01, or 20 for none\n"},
        {"4k7 --tolerance -j", "ohmerly-bands: --tolerance needs a value: 10 5 2 1 0.5 0.25 0.1 "
                               "0.05 0.02 0.01, or 20 for none\n"},
        {"4k7 --tolerance -5", "ohmerly-bands: no tolerance band is \"-5\"; the bands are 10 5 "
                               "2 1 0.5 0.25 0.1 0.05 0.02 0.01, or 20 for none\n"},
        {"--smd --json", "ohmerly-bands: --smd needs a marking, such as 103, 1002, 4R7 or 01C\n"},
        // After "--" every argument is an operand.
        {"-- --5", "ohmerly-bands: unknown colour \"--5\"; try --help\n"},
        {"-- --help", "ohmerly-bands: unknown colour \"--help\"; try --help\n"},
    };
    for (auto [line, err] : cases) {
        SCOPED_TRACE(line);
        const TRunResult r = RunLine(line);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, err);
    }
}

// m is milli and M mega, and L milli too, as the letter code writes it; a value read with m
// says so, and one below what band codes reach says there is none.
TEST(CommandLine, MilliohmsAreReadWithLowerCaseMAndSaySo) {
    const TRunResult milli = RunBands({"5 m\xCE\xA9"});
    EXPECT_EQ(milli.Status, 0);
    EXPECT_EQ(milli.Out.rfind("value: 0.005 Ohm\n"
                              "note: m is milli, M is mega\n"
                              "series: none\n"
                              "band codes: none below 0.01 Ohm\n"
                              "four-band: none, too small\n",
                              0),
              0u)
        << milli.Out;
    EXPECT_EQ(RunLine("5L").Out.rfind("value: 0.005 Ohm\nseries: none\n", 0), 0u);
    EXPECT_EQ(RunBands({"10 M\xCE\xA9"}).Out.rfind("value: 10M Ohm\nseries: ", 0), 0u);
    EXPECT_EQ(RunLine("4.7meg").Out.rfind("value: 4.7M Ohm\nseries: ", 0), 0u);
    // 10 mOhm is the least value with a band code.
    const TRunResult least = RunLine("10m");
    EXPECT_NE(least.Out.find("note: m is milli, M is mega\n"), std::string::npos);
    EXPECT_NE(least.Out.find("four-band: Brown Black Pink Gold\n"), std::string::npos);
    EXPECT_EQ(least.Out.find("band codes"), std::string::npos) << least.Out;
    EXPECT_NE(RunLine("9.9m").Out.find("band codes: none below 0.01 Ohm\n"), std::string::npos);
    EXPECT_EQ(
        RunLine("--json 2m2")
            .Out.rfind(R"({"value":{"ohms":0.0022,"text":"0.0022 Ohm"},"read_with_milli":true,)"
                       R"("series":["E3","E6","E12","E24"],"below_least_band_code":true,)",
                       0),
        0u);
}

// A tolerance is a number: 5.0 and 05 are 5, with or without a percent sign.
TEST(CommandLine, ToleranceIsReadAsANumber) {
    for (const char* line : {"--tolerance 5.0 4k7", "--tolerance 05 4k7", "--tolerance=5.00% 4k7",
                             "4k7 --tolerance 0005"}) {
        const TRunResult r = RunLine(line);
        EXPECT_EQ(r.Status, 0) << line << ": " << r.Err;
        EXPECT_NE(r.Out.find("five-band: Yellow Purple Black Brown Gold\n"), std::string::npos)
            << line;
    }
    EXPECT_NE(
        RunLine("--tolerance .5 4k7").Out.find("five-band: Yellow Purple Black Brown Green\n"),
        std::string::npos);
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
    EXPECT_EQ(RunLine("--json -- 4k7").Out, RunLine("--json 4k7").Out);
    EXPECT_EQ(RunLine("-- brown black red gold").Out, RunLine("brown black red gold").Out);
}

// One argument, as a shell passes a quoted text, may hold the colours between blanks.
TEST(CommandLine, OneArgumentMayHoldAllTheColours) {
    const std::string expected = RunLine("brown black red gold").Out;
    EXPECT_EQ(RunBands({"brown black red gold"}).Out, expected);
    EXPECT_EQ(RunBands({" brown  black red gold "}).Out, expected);
    EXPECT_EQ(RunBands({"brown black", "red", "gold"}).Out, expected);
    EXPECT_EQ(RunBands({"black"}).Status, 0);
}

} // namespace
