// SMD markings on the command line: --smd, and the markings of a value.
#include "tests/bands/runline.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkingLine, ReadsEachFormWithItsValueKindAndSeries) {
    const std::pair<const char*, const char*> cases[] = {
        {"103", "10K Ohm\n"
                "marking: three digits, 10 and 3 zeros\n"
                "series: E3 E6 E12 E24 E48 E96 E192\n"},
        {"220", "22 Ohm\n"
                "marking: three digits, 22 and no zeros\n"
                "series: E3 E6 E12 E24\n"},
        {"4702", "47K Ohm\n"
                 "marking: four digits, 470 and 2 zeros\n"
                 "series: E3 E6 E12 E24 E192\n"},
        {"1001", "1K Ohm\n"
                 "marking: four digits, 100 and 1 zero\n"
                 "series: E3 E6 E12 E24 E48 E96 E192\n"},
        {"4R7", "4.7 Ohm\n"
                "marking: three characters, R as the decimal point\n"
                "series: E3 E6 E12 E24 E192\n"},
        {"0R22", "0.22 Ohm\n"
                 "marking: four characters, R as the decimal point\n"
                 "series: E3 E6 E12 E24\n"},
        {"01C", "10K Ohm   \u00B1 1%\n"
                "marking: EIA-96, 01 is 100 and C multiplies by 100; a 1% part\n"
                "series: E3 E6 E12 E24 E48 E96 E192\n"},
        {"68x", "49.9 Ohm   \u00B1 1%\n"
                "marking: EIA-96, 68 is 499 and X multiplies by 0.1; a 1% part\n"
                "series: E96 E192\n"},
        {"0000", "0 Ohm\n"
                 "marking: zero-ohm link\n"
                 "series: none\n"},
    };
    for (auto [marking, out] : cases) {
        SCOPED_TRACE(marking);
        const std::string joined = "--smd=" + std::string(marking);
        for (const std::vector<std::string_view>& args :
             {std::vector<std::string_view>{"--smd", marking},
              std::vector<std::string_view>{joined}}) {
            const TRunResult r = RunBands(args);
            EXPECT_EQ(r.Status, 0);
            EXPECT_EQ(r.Err, "");
            EXPECT_EQ(r.Out, out);
        }
    }
}

TEST(MarkingLine, AMarkingThatReadsTwoWaysPrintsBothAndWarns) {
    const TRunResult r = RunLine("--smd 47R");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "47 Ohm\n"
                     "marking: three characters, R as the decimal point\n"
                     "series: E3 E6 E12 E24 E192\n"
                     "or: 3.01 Ohm   \u00B1 1%\n"
                     "or marking: EIA-96, 47 is 301 and R multiplies by 0.01; a 1% part\n"
                     "or series: E48 E96 E192\n"
                     "warning: the marking reads two ways\n");
    EXPECT_EQ(RunLine("--json --smd 47R").Out,
              R"({"marking":"47R","ambiguous":true,"readings":[)"
              R"({"ohms":47,"text":"47 Ohm","form":"three digits",)"
              R"("kind":"three characters, R as the decimal point","tolerance_percent":null,)"
              R"("series":["E3","E6","E12","E24","E192"]},)"
              R"({"ohms":3.01,"text":"3.01 Ohm","form":"EIA-96",)"
              R"("kind":"EIA-96, 47 is 301 and R multiplies by 0.01; a 1% part",)"
              R"("tolerance_percent":1,"series":["E48","E96","E192"]}]})"
              "\n");
}

// A value gives its markings; one that is a marking too says what it reads as that.
TEST(MarkingLine, ValuesGiveTheirMarkingsAndWhatTheyReadAsOne) {
    const struct {
        const char* value;
        const char* smd;
        const char* asMarking; // the line, or nothing
    } cases[] = {
        {"4k7", "smd: 472, 4701\n", nullptr},
        {"10k", "smd: 103, 1002, 01C\n", nullptr},
        {"49.9", "smd: 49R9, 68X\n", nullptr},
        {"4.701k", "smd: none\n", nullptr},
        {"4701", "smd: none\n", "as marking: 4.7K Ohm (--smd 4701)\n"},
        {"103", "smd: 1030\n", "as marking: 10K Ohm (--smd 103)\n"},
        {"4702", "smd: none\n", "as marking: 47K Ohm (--smd 4702)\n"},
        {"220", "smd: 221, 2200\n", "as marking: 22 Ohm (--smd 220)\n"},
        {"47R", "smd: 470, 47R0\n", "as marking: 47 Ohm or 3.01 Ohm (--smd 47R)\n"},
        {"4R7", "smd: 4R7, 4R70\n", "as marking: 4.7 Ohm (--smd 4R7)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const TRunResult r = RunLine(c.value);
        EXPECT_EQ(r.Status, 0);
        const std::string tail = std::string(c.smd) + (c.asMarking ? c.asMarking : "");
        ASSERT_GE(r.Out.size(), tail.size());
        EXPECT_EQ(r.Out.substr(r.Out.size() - tail.size()), tail) << r.Out;
        if (!c.asMarking) {
            EXPECT_EQ(r.Out.find("as marking"), std::string::npos) << r.Out;
        }
    }
    EXPECT_NE(RunLine("--json 103")
                  .Out.find(R"("smd":["1030"],"as_marking":{"marking":"103","ambiguous":false,)"),
              std::string::npos);
}

} // namespace
