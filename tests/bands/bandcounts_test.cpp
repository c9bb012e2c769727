// Codes of one, three and six bands on the command line, in text and in JSON.
#include "tests/bands/runline.h"

#include <gtest/gtest.h>

namespace {

TEST(BandCounts, ThreeBandsAreTwentyPercentInE6AndReadFromBothEnds) {
    const TRunResult r = RunLine("brown black red");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "1K Ohm   \u00B1 20%\n"
                     "bands: Brown Black Red\n"
                     "range: 800 Ohm \u2026 1.2K Ohm\n"
                     "series: E3 E6 E12 E24 E48 E96 E192\n"
                     "tolerance series: E6 (\u00B1 20%) holds it\n"
                     "reversed: 200 Ohm   \u00B1 20%\n"
                     "reversed bands: Red Black Brown\n"
                     "reversed range: 160 Ohm \u2026 240 Ohm\n"
                     "reversed series: E24 E96 E192\n"
                     "reversed tolerance series: E6 (\u00B1 20%) does not hold it\n"
                     "warning: the bands read as a valid code from both ends\n"
                     "likelier: as given: only its value is in the series its tolerance "
                     "calls for\n");
    // Without a tolerance band, only the first band's place tells the ends apart.
    EXPECT_NE(RunLine("green brown brown")
                  .Out.find("likelier: neither, the colours do not decide; on the part, the "
                            "first band is nearer its end\n"),
              std::string::npos);
    EXPECT_NE(RunLine("--json brown black red")
                  .Out.find(R"({"layout":"three-band","reading":"as given",)"
                            R"("as_given":{"valid":true,"bands":["Brown","Black","Red"],)"
                            R"("result":"1K Ohm   )"
                            "\u00B1"
                            R"( 20%","ohms":1000,"tolerance_percent":20,)"),
              std::string::npos);
}

TEST(BandCounts, SixBandsAddTheirTemperatureCoefficient) {
    const TRunResult r = RunLine("Red Red Black Black Brown Brown");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "220 Ohm   \u00B1 1%\n"
                     "bands: Red Red Black Black Brown Brown\n"
                     "range: 217.8 Ohm \u2026 222.2 Ohm\n"
                     "series: E3 E6 E12 E24\n"
                     "tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"
                     "temperature coefficient: 100 ppm/K\n"
                     "reversed: 110 Ohm   \u00B1 2%\n"
                     "reversed bands: Brown Brown Black Black Red Red\n"
                     "reversed range: 107.8 Ohm \u2026 112.2 Ohm\n"
                     "reversed series: E24 E48 E96 E192\n"
                     "reversed tolerance series: E48 or E24 (\u00B1 2%) holds it\n"
                     "reversed temperature coefficient: 50 ppm/K\n"
                     "warning: the bands read as a valid code from both ends\n"
                     "likelier: neither, the colours do not decide; on the part, the "
                     "tolerance band stands apart from the others and the first band is nearer "
                     "its end\n");
    const std::string json = RunLine("--json Red Red Black Black Brown Brown").Out;
    EXPECT_EQ(json.rfind(R"({"layout":"six-band",)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("everyday_value":true,"temperature_coefficient_ppm_per_k":100,)"
                        R"("notes":[]})"),
              std::string::npos)
        << json;
    // The other end starts with the coefficient band, and says why it is no code.
    EXPECT_NE(RunLine("brown black black brown brown red")
                  .Out.find("temperature coefficient: 50 ppm/K\n"
                            "reversed: no code, Black is no tolerance\n"),
              std::string::npos);
    EXPECT_NE(RunLine("brown brown black black brown white")
                  .Out.find("reading: reversed; as given no code, White is no temperature "
                            "coefficient\n"),
              std::string::npos);
}

TEST(BandCounts, BlackAloneIsAZeroOhmLink) {
    const TRunResult r = RunLine("black");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, "0 Ohm\n"
                     "bands: Black\n"
                     "zero-ohm link: no tolerance\n");
    EXPECT_EQ(RunLine("--json BLACK").Out,
              R"({"layout":"one-band","zero_ohm_link":true,"bands":["Black"],)"
              R"("result":"0 Ohm","ohms":0})"
              "\n");
}

// The value 0 gives the marks of a zero-ohm link.
TEST(BandCounts, ZeroGivesTheZeroOhmLinksMarks) {
    const TRunResult r = RunLine("0");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "value: 0 Ohm\n"
                     "zero-ohm link: Black\n"
                     "smd: 0, 000\n"
                     "as marking: 0 Ohm (--smd 0)\n");
    EXPECT_EQ(RunLine("0.0 Ohm").Out, "value: 0 Ohm\n"
                                      "zero-ohm link: Black\n"
                                      "smd: 0, 000\n");
    EXPECT_EQ(RunLine("--json 0R0").Out,
              R"({"value":{"ohms":0,"text":"0 Ohm"},"read_with_milli":false,)"
              R"("zero_ohm_link":{"bands":["Black"]},"smd":["0","000"],"as_marking":null})"
              "\n");
}

} // namespace
