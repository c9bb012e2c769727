// Every band combination of both layouts, of three bands and of six, through the program's
// own decoding and encoding in this one process.
#include "bands/encode.h"
#include "bands/run.h"
#include "model/cp1252.h"
#include "model/formatresistance.h"
#include "model/resistor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The colours a band offers (a digit's colour index is the digit), and the power of ten
// each multiplier colour gives.
using enum TColorIndex;
const std::vector<int> kFirstDigits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<std::pair<int, int>> kMultipliers = {
    {Index(Black), 0}, {Index(Brown), 1}, {Index(Red), 2},   {Index(Orange), 3}, {Index(Yellow), 4},
    {Index(Green), 5}, {Index(Blue), 6},  {Index(Gold), -1}, {Index(Silver), -2}};
const std::vector<int> kTolerances = {Index(Brown),  Index(Red),  Index(Green), Index(Blue),
                                      Index(Purple), Index(Grey), Index(Gold),  Index(Silver)};

// Names as a user might type them: the window's spelling in varying case, and the other
// spellings of Purple and Grey.
std::string Typed(int color, std::size_t variant) {
    static const char* const lower[] = {"black", "brown",  "red",  "orange", "yellow", "green",
                                        "blue",  "violet", "gray", "white",  "gold",   "silver"};
    static const char* const window[] = {"Black", "Brown",  "Red",  "Orange", "Yellow", "Green",
                                         "Blue",  "Purple", "Grey", "White",  "Gold",   "Silver"};
    std::string name = variant % 2 ? lower[color] : window[color];
    if (variant % 3 == 2)
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

struct TCombination {
    std::vector<int> colors; // in reading order
    int positions[5];        // the band position of each colour
    TDecimal value;
};

std::vector<TCombination> AllCombinations(TLayout layout) {
    const bool four = layout == TLayout::FourBand;
    std::vector<TCombination> all;
    for (int a : kFirstDigits)
        for (int b : kDigits)
            for (int c : four ? std::vector<int>{-1} : kDigits)
                for (auto [m, exponent] : kMultipliers)
                    for (int t : kTolerances) {
                        const std::uint64_t digits = four ? a * 10 + b : a * 100 + b * 10 + c;
                        TCombination k{four ? std::vector<int>{a, b, m, t}
                                            : std::vector<int>{a, b, c, m, t},
                                       {1, 2, 3, four ? 5 : 4, 5},
                                       MakeDecimal(digits, exponent)};
                        all.push_back(k);
                    }
    return all;
}

// The result box's line after clicking each band's colour into the layout's fresh resistor.
std::string WindowLine(TLayout layout, const TCombination& k) {
    TResistor r = layout == TLayout::FourBand ? FourBandDefaults() : FiveBandDefaults();
    for (std::size_t i = 0; i < k.colors.size(); ++i)
        ApplySelection(r, k.positions[i], k.colors[i]);
    return Utf8FromCp1252(ResultLine(r));
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

class EveryCombination : public ::testing::TestWithParam<TLayout> {};

TEST_P(EveryCombination, DecodesToTheWindowsResultLine) {
    const TLayout layout = GetParam();
    const auto all = AllCombinations(layout);
    ASSERT_EQ(all.size(), layout == TLayout::FourBand ? 9u * 10 * 9 * 8 : 9u * 10 * 10 * 9 * 8);
    std::size_t variant = 0;
    for (const TCombination& k : all) {
        std::vector<std::string> names;
        for (int c : k.colors)
            names.push_back(Typed(c, variant++));
        const TRunResult r = RunBands({names.begin(), names.end()});
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_EQ(FirstLine(r.Out), WindowLine(layout, k)) << names[0] << " " << names[1];
    }
}

// Encoding the combination's value, with its tolerance, gives back its bands; the bands
// read back as the value.
TEST_P(EveryCombination, EncodesItsValueBackToItsBands) {
    const TLayout layout = GetParam();
    for (const TCombination& k : AllCombinations(layout)) {
        const auto code = Encode(k.value, layout, k.colors.back());
        ASSERT_TRUE(std::holds_alternative<TBandCode>(code)) << PlainText(k.value);
        ASSERT_EQ(std::get<TBandCode>(code).Colors, k.colors) << PlainText(k.value);
        // And the code reads back as exactly that decimal.
        const auto reading = ReadCode(std::get<TBandCode>(code));
        ASSERT_TRUE(std::holds_alternative<TReading>(reading));
        ASSERT_EQ(std::get<TReading>(reading).Value, k.value) << PlainText(k.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryCombination,
                         ::testing::Values(TLayout::FourBand, TLayout::FiveBand),
                         [](const auto& info) {
                             return info.param == TLayout::FourBand ? "FourBands" : "FiveBands";
                         });

// Through the command line: the value's text, with the combination's tolerance, gives the
// combination's bands on the layout's line.
TEST(EveryCombination, CommandLineEncodesEachFourBandValue) {
    static const char* const window[] = {"Black", "Brown",  "Red",  "Orange", "Yellow", "Green",
                                         "Blue",  "Purple", "Grey", "White",  "Gold",   "Silver"};
    for (const TCombination& k : AllCombinations(TLayout::FourBand)) {
        const std::string value = PlainText(k.value);
        const std::string tolerance = "--tolerance=" + ToleranceTextOf(k.colors.back());
        const TRunResult r = RunBands({value, tolerance});
        ASSERT_EQ(r.Status, 0) << r.Err;
        std::string line = "four-band:";
        for (int c : k.colors)
            line += std::string(" ") + window[c];
        ASSERT_NE(r.Out.find(line + "\n"), std::string::npos) << value << "\n" << r.Out;
    }
}

// The window's line for two digits and a multiplier, with the tolerance of three bands.
std::string ThreeBandLine(int a, int b, int m) {
    TResistor window = FourBandDefaults();
    ApplySelection(window, 1, a);
    ApplySelection(window, 2, b);
    ApplySelection(window, 3, m);
    return FormatResistance(Value(window)) + " Ohm   \u00B1 20%";
}

// Three bands are the four-band digits and multiplier with no tolerance band: the
// window's number, +/- 20 %, E6. From the other end the multiplier is the first digit and
// the first digit the multiplier.
TEST(EveryCombination, ThreeBandsReadAsFourBandDigitsAtTwentyPercent) {
    int readBothWays = 0;
    for (int a : kFirstDigits)
        for (int b : kDigits)
            for (auto [m, exponent] : kMultipliers) {
                const TRunResult r =
                    RunBands({Typed(a, 0), Typed(b, 1), Typed(m, static_cast<std::size_t>(a))});
                ASSERT_EQ(r.Status, 0) << r.Err;
                ASSERT_EQ(FirstLine(r.Out), ThreeBandLine(a, b, m)) << r.Out;
                ASSERT_NE(r.Out.find("\ntolerance series: E6 (\u00B1 20%) "), std::string::npos);
                std::string reversed = "\nreversed: ";
                if (m == a) {
                    reversed += "the same bands";
                } else if (m == Index(Gold) || m == Index(Silver) || m == Index(Black)) {
                    reversed += "no code, " + std::string(ColorName[m]) + " is no first digit";
                } else if (a > Index(Blue)) {
                    reversed += "no code, " + std::string(ColorName[a]) + " is no multiplier";
                } else {
                    reversed += ThreeBandLine(m, b, a) + "\n";
                    ++readBothWays;
                }
                ASSERT_NE(r.Out.find(reversed), std::string::npos) << r.Out;
            }
    // Every first digit but Purple, Grey and White multiplies, and every multiplier but
    // Black, Gold and Silver leads: 6 * 6 pairs, without the 6 alike, for each middle band.
    EXPECT_EQ(readBothWays, 10 * (6 * 6 - 6));
}

// Six bands are a five-band code and its temperature coefficient: the five-band line, and
// the coefficient of the sixth colour.
TEST(EveryCombination, SixBandsReadAsFiveBandsWithTheirCoefficient) {
    const std::pair<TColorIndex, int> coefficients[] = {
        {Black, 250}, {Brown, 100}, {Red, 50},   {Orange, 15}, {Yellow, 25},
        {Green, 20},  {Blue, 10},   {Purple, 5}, {Grey, 1},
    };
    std::size_t next = 0;
    for (const TCombination& k : AllCombinations(TLayout::FiveBand)) {
        const auto [color, ppm] = coefficients[next++ % std::size(coefficients)];
        std::vector<std::string> names;
        for (int c : k.colors)
            names.push_back(Typed(c, next));
        names.push_back(Typed(Index(color), next));
        const TRunResult r = RunBands({names.begin(), names.end()});
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_EQ(FirstLine(r.Out), WindowLine(TLayout::FiveBand, k));
        ASSERT_NE(r.Out.find("\ntemperature coefficient: " + std::to_string(ppm) + " ppm/K\n"),
                  std::string::npos)
            << r.Out;
    }
    // The other colours give none; the line lists those that do.
    for (const char* bands :
         {"Brown Black Black Brown Gold White", "Brown Black Black Brown Red Gold",
          "Brown Black Black Brown Brown Silver"}) {
        const TRunResult r = RunBands({bands});
        EXPECT_EQ(r.Status, 2) << bands;
        EXPECT_NE(r.Err.find("band 6 (temperature coefficient) does not take "), std::string::npos)
            << r.Err;
        EXPECT_NE(r.Err.find("; it takes Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, "
                             "Grey; read from the other end it is no code either\n"),
                  std::string::npos)
            << r.Err;
    }
}

} // namespace
