// Value texts read exactly as decimals, and the decimal arithmetic under them.
#include "bands/valuetext.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueText, ReadsTheUsualFormsExactly) {
    const struct {
        const char* text;
        std::uint64_t digits;
        int exponent;
    } cases[] = {
        {"4700", 47, 2},
        {"4.7k", 47, 2},
        {"4k7", 47, 2},
        {"4K7", 47, 2},
        {"4.7 k", 47, 2},
        {"4k7 Ohm", 47, 2},
        {"4.7kOhm", 47, 2},
        {" 4700 ", 47, 2},
        {"0R47", 47, -2},
        {"R47", 47, -2},
        {"0.47", 47, -2},
        {".47", 47, -2},
        {"47R", 47, 0},
        {"1M", 1, 6},
        {"4M7", 47, 5},
        {"2G2", 22, 8},
        {"1g", 1, 9},
        // The letter code's L, milli, and T, tera.
        {"4L7", 47, -4},
        {"47l", 47, -3},
        {"L47", 47, -5},
        {"1T", 1, 12},
        {"2t2", 22, 11},
        {"4.7 T", 47, 11},
        {"2.2 Ohm", 22, -1},
        {"2.2 ohms", 22, -1},
        {"2.2\xCE\xA9", 22, -1},
        {"2.2 \xE2\x84\xA6", 22, -1},
        {"0.000047", 47, -6},
        {"4.70", 47, -1},
        {"004700", 47, 2},
        {"4.", 4, 0},
        {"162.5k", 1625, 2},
        {"100000000000000000000000", 1, 23},
        {"123456789012345678", 123456789012345678, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TValueText read = ReadValueText(c.text);
        EXPECT_EQ(read.Error, "");
        EXPECT_EQ(read.Value, (TDecimal{c.digits, c.exponent}));
        EXPECT_EQ(read.Letter, TScaleLetter::Other);
    }
}

// m is milli and M mega, as SI writes them; "meg" is mega too. A value read with m says so.
TEST(ValueText, LowerCaseMIsMilliAndUpperCaseMOrMegIsMega) {
    const struct {
        const char* text;
        TDecimal value;
        TScaleLetter letter;
    } cases[] = {
        {"10 m\xCE\xA9", MakeDecimal(1, -2), TScaleLetter::Milli},
        {"10 mOhm", MakeDecimal(1, -2), TScaleLetter::Milli},
        {"10mohms", MakeDecimal(1, -2), TScaleLetter::Milli},
        {"2m2", MakeDecimal(22, -4), TScaleLetter::Milli},
        {"100m", MakeDecimal(1, -1), TScaleLetter::Milli},
        {"1m", MakeDecimal(1, -3), TScaleLetter::Milli},
        {"10 M\xCE\xA9", MakeDecimal(1, 7), TScaleLetter::Other},
        {"10 MOhm", MakeDecimal(1, 7), TScaleLetter::Other},
        {"2M2", MakeDecimal(22, 5), TScaleLetter::Other},
        {"4.7meg", MakeDecimal(47, 5), TScaleLetter::Other},
        {"4.7 MEG", MakeDecimal(47, 5), TScaleLetter::Other},
        {"1 Meg Ohm", MakeDecimal(1, 6), TScaleLetter::Other},
        {"1megohm", MakeDecimal(1, 6), TScaleLetter::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TValueText read = ReadValueText(c.text);
        EXPECT_EQ(read.Error, "");
        EXPECT_EQ(read.Value, c.value);
        EXPECT_EQ(read.Letter, c.letter);
    }
    for (const char* refused : {"4meg7", "4.7megk", "meg", "4.7 m m", "4m7k"})
        EXPECT_NE(ReadValueText(refused).Error, "") << refused;
}

// Zero is a value: a zero-ohm link.
TEST(ValueText, ZeroIsAValue) {
    for (const char* zero : {"0", "0.00", "0R0", "000", "0 Ohm", "0k"}) {
        const TValueText read = ReadValueText(zero);
        EXPECT_EQ(read.Error, "") << zero;
        EXPECT_EQ(read.Value, TDecimal{}) << zero;
    }
}

// Plain decimals, as a tolerance is written: 5, 5.0 and 05 are the same number.
TEST(ValueText, PlainDecimalsHaveDigitsAndOnePointAlone) {
    const std::pair<const char*, std::optional<TDecimal>> cases[] = {
        {"5", MakeDecimal(5, 0)},
        {"5.0", MakeDecimal(5, 0)},
        {"05", MakeDecimal(5, 0)},
        {".5", MakeDecimal(5, -1)},
        {"0.25", MakeDecimal(25, -2)},
        {"5.", MakeDecimal(5, 0)},
        {"", std::nullopt},
        {".", std::nullopt},
        {"5%", std::nullopt},
        {"5k", std::nullopt},
        {" 5", std::nullopt},
        {"5.0.0", std::nullopt},
        {"-5", std::nullopt},
        {"1234567890123456789", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadDecimal(text), value) << text;
}

TEST(ValueText, RefusesWithOneLineThatQuotesTheText) {
    const std::string refused[] = {
        "",
        "Ohm",
        "k",
        "4.7.1",
        "4k7k",
        "4.7k7",
        "4k.7",
        "1e3",
        "-5",
        "+5",
        "4,7",
        "4 7",
        "4kk",
        "abc",
        "4x",
        "4.7 kk",
        "1234567890123456789",
        std::string(65, '1'),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        const TValueText read = ReadValueText(text);
        EXPECT_NE(read.Error, "");
        EXPECT_EQ(read.Error.find('\n'), std::string::npos);
        EXPECT_EQ(read.Error.rfind(std::string("\"").append(text.substr(0, 10)), 0), 0u)
            << read.Error;
        EXPECT_EQ(read.Value, TDecimal{});
    }
}

TEST(Decimal, ComparesValuesWhateverTheirExponents) {
    EXPECT_LT(MakeDecimal(47, -2), MakeDecimal(1, 0));
    EXPECT_LT(MakeDecimal(99, 0), MakeDecimal(1, 2));
    EXPECT_LT(MakeDecimal(464, 1), MakeDecimal(47, 2));
    EXPECT_EQ(MakeDecimal(4700, 0), MakeDecimal(47, 2));
    EXPECT_GT(MakeDecimal(123456789012345678, 0), MakeDecimal(123456789012345677, 0));
    EXPECT_LT(TDecimal{}, MakeDecimal(1, -30));
}

TEST(Decimal, ArithmeticAndTextsAreExact) {
    EXPECT_EQ(Subtract(MakeDecimal(100, 0), MakeDecimal(5, -2)), MakeDecimal(9995, -2));
    EXPECT_EQ(Add(MakeDecimal(1, 2), MakeDecimal(1, 1)), MakeDecimal(11, 1));
    EXPECT_EQ(Multiply(MakeDecimal(47, 2), MakeDecimal(95, -2)), MakeDecimal(4465, 0));
    EXPECT_EQ(PlainText(MakeDecimal(47, 2)), "4700");
    EXPECT_EQ(PlainText(MakeDecimal(47, -2)), "0.47");
    EXPECT_EQ(PlainText(MakeDecimal(47, -4)), "0.0047");
    EXPECT_EQ(PlainText(MakeDecimal(1625, -1)), "162.5");
    EXPECT_EQ(ToDouble(MakeDecimal(1, -1)), 0.1);
    // The model's multiplier factors and values are doubles; their shortest texts are the
    // decimals meant.
    EXPECT_EQ(ExactDecimal(0.01), MakeDecimal(1, -2));
    EXPECT_EQ(ExactDecimal(1000000), MakeDecimal(1, 6));
    EXPECT_EQ(ExactDecimal(16.2), MakeDecimal(162, -1));
    EXPECT_EQ(ExactDecimal(999000000), MakeDecimal(999, 6));
}

} // namespace
