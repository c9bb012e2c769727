// Everyday questions and the answers the colour code gives: multipliers from Pink to White,
// tolerances from Silver to Grey, the letter code's L and T, notes on a code's figures and
// on what older charts read otherwise, and the words that are none of it.
#include "tests/bands/runline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Answers, EverydayQuestions) {
    const struct {
        const char* line;
        std::vector<const char*> says; // lines of the report, each found whole
        std::vector<const char*> saysNot = {};
    } cases[] = {
        // Purple, Grey and White multiply, Pink divides by a thousand.
        {"brown black violet gold",
         {"100M Ohm   \u00B1 5%\n", "reversed: no code, Gold is no first digit\n"}},
        {"brown black violet",
         {"100M Ohm   \u00B1 20%\n", "reversed: 700 Ohm   \u00B1 20%\n",
          "likelier: as given: only its value is in the series its tolerance calls for, though "
          "only the other's value is an everyday one (below 100M Ohm)\n"}},
        {"brown black grey gold", {"1G Ohm   \u00B1 5%\n"}},
        {"white white white white brown",
         {"999G Ohm   \u00B1 1%\n", "range: 989.01G Ohm \u2026 1.00899T Ohm\n"}},
        {"brown black pink gold",
         {"0.01 Ohm   \u00B1 5%\n", "range: 0.0095 Ohm \u2026 0.0105 Ohm\n"}},
        {"100M",
         {"four-band: Brown Black Purple Gold\n", "five-band: Brown Black Black Blue Brown\n"}},
        {"99G", {"four-band: White White White Gold\n"}},
        {"100G", {"four-band: none, too large\n", "five-band: Brown Black Black White Brown\n"}},
        {"1T", {"five-band: none, too large\n"}},
        {"0.01", {"four-band: Brown Black Pink Gold\n", "five-band: none, too small\n"}},
        {"0.47", {"five-band: Yellow Purple Black Pink Brown\n"}},
        // A common 4.7K 1 % part reads from the other end as 1.1G at 0.02 %, and says so
        // rather than that Purple is no multiplier; the common part is the likelier.
        {"yellow violet black brown brown",
         {"4.7K Ohm   \u00B1 1%\n", "reversed: 1.1G Ohm   \u00B1 0.02%\n",
          "warning: the bands read as a valid code from both ends\n", "likelier: as given: "},
         {"is no multiplier"}},
        // Orange, Yellow and Grey tolerances; Grey and 0.05 % as older charts have them.
        {"brown black black orange",
         {"10 Ohm   \u00B1 0.05%\n",
          "note: older charts, the window's among them, mark \u00B1 0.05% with Grey\n",
          "reversed: 30 Ohm   \u00B1 1%\n"}},
        {"brown black black yellow", {"10 Ohm   \u00B1 0.02%\n"}, {"older charts"}},
        {"brown black black brown grey",
         {"1K Ohm   \u00B1 0.01%\n", "range: 999.9 Ohm \u2026 1.0001K Ohm\n",
          "note: older charts, the window's among them, read Grey as \u00B1 0.05%\n"}},
        {"--tolerance 0.01 1k",
         {"five-band: Brown Black Black Brown Grey\n",
          "five-band note: older charts, the window's among them, read Grey as \u00B1 0.05%\n"}},
        {"--tolerance 0.05 1k",
         {"five-band: Brown Black Black Brown Orange\n",
          "five-band note: older charts, the window's among them, mark \u00B1 0.05% with Grey\n"}},
        {"--tolerance 0.02 1k", {"four-band: Brown Black Red Yellow\n"}},
        {"--tolerance 0.02 4.71k",
         {"five-band: Yellow Purple Brown Brown Yellow\n",
          "five-band tolerance series: E192 (\u00B1 0.02%) does not hold it\n",
          "five-band nearest: 4.7K Ohm below, 4.75K Ohm above\n"}},
        // Two figures at 2 % and tighter, three at 5 % and wider, are unusual.
        {"--tolerance 1 4.7k",
         {"four-band: Yellow Purple Red Brown\n",
          "four-band note: two figures are unusual at \u00B1 1%: parts as tight carry three\n"},
         {"five-band note"}},
        {"--tolerance 5 4k7",
         {"five-band note: three figures are unusual at \u00B1 5%: parts as loose carry two\n"},
         {"four-band note"}},
        {"--tolerance 2 4k7", {"four-band note: two figures are unusual at \u00B1 2%"}},
        {"--tolerance 10 4k7", {"five-band note: three figures are unusual at \u00B1 10%"}},
        {"4k7", {"value: 4.7K Ohm\n"}, {"note"}},
        {"red red red", {"2.2K Ohm   \u00B1 20%\n"}, {"note"}},
        {"brown black black gold gold",
         {"note: three figures are unusual at \u00B1 5%: parts as loose carry two\n"}},
        {"brown black red red",
         {"note: two figures are unusual at \u00B1 2%: parts as tight carry three\n"}},
        // The letter code: L is milli, T tera.
        {"4L7", {"value: 0.0047 Ohm\n", "band codes: none below 0.01 Ohm\n"}, {"note: m is"}},
        {"47L", {"value: 0.047 Ohm\n", "four-band: Yellow Purple Pink Gold\n"}},
        {"1T", {"value: 1T Ohm\n", "four-band: none, too large\n"}},
        {"2t2", {"value: 2.2T Ohm\n"}},
        // The series a tolerance calls for, where only some of them hold the value.
        {"4.3k --tolerance 1",
         {"four-band tolerance series: E24 (\u00B1 1%) holds it; E96 does not\n"}},
        {"1k", {"five-band tolerance series: E96 or E24 (\u00B1 1%) holds it\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TRunResult r = RunLine(c.line);
        EXPECT_EQ(r.Status, 0) << r.Err;
        for (const char* line : c.says)
            EXPECT_NE(r.Out.find(line), std::string::npos) << line << "\n" << r.Out;
        for (const char* text : c.saysNot)
            EXPECT_EQ(r.Out.find(text), std::string::npos) << text << "\n" << r.Out;
    }
}

TEST(Answers, JsonCarriesTheNotes) {
    EXPECT_NE(RunLine("--json brown black black brown grey")
                  .Out.find(R"("notes":["older charts, the window's among them, read Grey as )"
                            "\u00B1"
                            R"( 0.05%"]})"),
              std::string::npos);
    const std::string json = RunLine("--json --tolerance 1 4k7").Out;
    EXPECT_NE(json.find(R"("nearest":null,"notes":["two figures are unusual at )"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("nearest":null,"notes":[]},"smd")"), std::string::npos) << json;
}

// A number that is no resistance, and a word close to a colour's name, are told what they
// are.
TEST(Answers, WrongWordsAreToldWhatTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"-47", "\"-47\" is not a resistance value: it is negative"},
        {"-4k7", "\"-4k7\" is not a resistance value: it is negative"},
        {"-- -0.5", "\"-0.5\" is not a resistance value: it is negative"},
        {"+47", "\"+47\" is not a resistance value: write it without the sign, as \"47\""},
        {"-0", "\"-0\" is not a resistance value: write it without the sign, as \"0\""},
        {"nan", "\"nan\" is not a resistance value: it is not a number"},
        {"NaN", "\"NaN\" is not a resistance value: it is not a number"},
        {"-nan", "\"-nan\" is not a resistance value: it is not a number"},
        {"inf", "\"inf\" is not a resistance value: it is infinite"},
        {"-Infinity", "\"-Infinity\" is not a resistance value: it is infinite"},
        // Not a number after the sign: no more than any other text.
        {"+4.7.1", "\"+4.7.1\" is not a resistance value; write it as 4700, 4.7k, 4k7, 0R47 or "
                   "2.2 Ohm"},
        {"--tolerance 1 -47", "\"-47\" is not a resistance value: it is negative"},
        // A letter left out, added, changed or two swapped.
        {"brwn black red", "unknown colour \"brwn\"; did you mean Brown?"},
        {"brown blakc red", "unknown colour \"blakc\"; did you mean Black?"},
        {"brown black redd", "unknown colour \"redd\"; did you mean Red?"},
        {"sliver red red", "unknown colour \"sliver\"; did you mean Silver?"},
        {"YELOW violet red gold", "unknown colour \"YELOW\"; did you mean Yellow?"},
        {"pnk red red", "unknown colour \"pnk\"; did you mean Pink?"},
        {"red red vilet", "unknown colour \"vilet\"; did you mean Violet?"},
        {"red red greyy", "unknown colour \"greyy\"; did you mean Grey?"},
        {"red red grau", "unknown colour \"grau\"; did you mean Gray?"},
        // Two names as close: both; none within a slip or two: the help.
        {"gren red red", "unknown colour \"gren\"; did you mean Green or Grey?"},
        {"red red bl", "unknown colour \"bl\"; try --help"},
        {"red red purplish", "unknown colour \"purplish\"; try --help"},
    };
    for (auto [line, err] : cases) {
        SCOPED_TRACE(line);
        const TRunResult r = RunLine(line);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "ohmerly-bands: " + std::string(err) + "\n");
    }
}

} // namespace
