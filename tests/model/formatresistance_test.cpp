#include "model/formatresistance.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

struct TFormatCase {
    double value;
    std::string text;
};

TEST(FormatResistance, ScalesTrimsAndCuts) {
    const TFormatCase cases[] = {
        {162000, "162K"},
        {1000, "1K"},
        {999, "999"},
        {10, "10"},
        {0.1, "0.1"},
        {0.47, "0.47"},
        {16.2, "16.2"},
        {999000000, "999M"},
        {1000000000, "1G"},
        {1000000000000, "1000G"},
        // The cut rounds on the first dropped digit; zeros that a carry leaves stay.
        {12345, "12.35K"},
        {12999.6, "13.00K"},
        {1234500000000, "1235G"},
        {0.12345, "0.124"},
        // A carry past the first digit grows the number by one digit.
        {99999.5, "100.0K"},
        // Digits in front of the point are never cut away; the fraction rounds them.
        {100000000000000, "100000G"},
        {12345600000000, "12346G"},
        {99999500000000, "100000G"},
        {12345678900000000.0, "12345679G"},
    };
    for (const TFormatCase& c : cases)
        EXPECT_EQ(FormatResistance(c.value), c.text) << c.value;
}

TEST(FormatResistance, NoValueGivesNA) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,      -0.0, -1,  -DBL_MIN,
                             -DBL_MAX, -inf, inf, std::numeric_limits<double>::quiet_NaN()};
    for (double v : values)
        EXPECT_EQ(FormatResistance(v), "  N/A") << v;
}

TEST(FormatResistance, TinyValuesGiveZero) {
    const double values[] = {std::numeric_limits<double>::denorm_min(), DBL_MIN, 1e-5};
    for (double v : values)
        EXPECT_EQ(FormatResistance(v), "0") << v;
}

// Far beyond any band choice the integer part is kept whole, so the text stays the value.
TEST(FormatResistance, HugeValuesKeepEveryDigit) {
    for (double v : {1e300, DBL_MAX}) {
        SCOPED_TRACE(v);
        const std::string text = FormatResistance(v);
        ASSERT_EQ(text.back(), 'G');
        const std::string digits = text.substr(0, text.size() - 1);
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(digits.size(), static_cast<std::size_t>(std::floor(std::log10(v))) - 8);
        EXPECT_NEAR(std::strtod(digits.c_str(), nullptr) * 1e9 / v, 1, 1e-15);
    }
}

TEST(FloatToFixed, FourDecimalsInAtLeastSevenCharacters) {
    const TFormatCase cases[] = {
        {0, " 0.0000"},
        {0.12345, " 0.1235"},
        {0.1, " 0.1000"},
        {16.2, "16.2000"},
        {162, "162.0000"},
        {1234.5, "1234.5000"},
        {10000000, "10000000.0000"},
        {-1, "-1.0000"},
        {0.03125, " 0.0312"}, // exactly halfway: to the even digit, as printf rounds
        {0.09375, " 0.0938"},
    };
    for (const TFormatCase& c : cases)
        EXPECT_EQ(FloatToFixed(c.value), c.text) << c.value;
}

struct StepCase {
    std::string in, out;
};

TEST(StripZeros, OnlyFractionZerosAndTheBarePoint) {
    const StepCase cases[] = {
        {"16.2000", "16.2"}, {"162.0000", "162"},
        {"  0.0000", "  0"}, {"10.50", "10.5"},
        {"100", "100"},      {"1000", "1000"},
        {"0.", "0"},         {"12.345", "12.345"},
        {"100.00", "100"},   {"", ""},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(StripZeros(c.in), c.out) << c.in;
}

TEST(StripLeadingBlanks, OnlyLeadingOnes) {
    const StepCase cases[] = {
        {"   1.5", "1.5"}, {"1.5", "1.5"}, {" 1 2 ", "1 2 "}, {"   ", ""}, {"", ""},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(StripLeadingBlanks(c.in), c.out) << c.in;
}

TEST(RoundToWidth, CutsWithRounding) {
    struct Case {
        std::string in;
        int count;
        std::string out;
    };
    const Case cases[] = {
        {"162", 4, "162"},
        {"12.34", 4, "12.34"},
        {"12.344", 4, "12.34"},
        {"12.345", 4, "12.35"},
        {"12.3449", 4, "12.34"},
        {"0.1235", 4, "0.124"},
        // The carry runs over the point and its zeros stay.
        {"12.9996", 4, "13.00"},
        {"9.99995", 4, "10.00"},
        // The last kept character is the point: the digit before it rounds, the point goes.
        {"1234.5", 4, "1235"},
        {"1234.4", 4, "1234"},
        {"999.95", 4, "1000"},
        // A carry out of the first digit becomes a new leading 1.
        {"99.9995", 4, "100.0"},
        {"9999.5", 4, "10000"},
        {".99995", 4, "1.000"},
        {"9.5", 1, "10"},
        {"9", 0, "9"},
        {"95", 0, "95"},
        // A whole integer part never shrinks; its fraction is rounded away.
        {"12345.6", 4, "12346"},
        {"12345.4", 4, "12345"},
        {"100000", 4, "100000"},
        {"123456.7", 4, "123457"},
        {"99999.5", 4, "100000"},
        {"51.935", 1, "52"},
        {"12345.", 4, "12345"},
        {"1.25", 2, "1.3"},
        {"", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToWidth(c.in, c.count), c.out) << c.in << " count " << c.count;
}

} // namespace
