// Surface-mount markings: every marking of each form read and written back, the markings of
// values, the markings that read two ways, and what is no marking.
#include "bands/series.h"
#include "bands/smd.h"
#include "bands/valuetext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

std::string Padded(int n, int width) {
    std::string s = std::to_string(n);
    return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

// The values of a marking's readings in one form.
std::vector<TDecimal> ValuesIn(const std::vector<TMarkingReading>& readings, TMarkingForm form) {
    std::vector<TDecimal> values;
    for (const TMarkingReading& r : readings)
        if (r.Form == form)
            values.push_back(r.Value);
    return values;
}

// Every code with every letter: the E96 value of that number times the letter's factor;
// written back with the first letter of that factor, it reads as the same value.
TEST(Smd, EveryEia96CodeWithEveryLetterReadsAndIsWrittenBack) {
    const struct {
        char letter;
        int exponent;
        char written;
    } letters[] = {
        {'Z', -3, 'Z'}, {'Y', -2, 'Y'}, {'R', -2, 'Y'}, {'X', -1, 'X'},
        {'S', -1, 'X'}, {'A', 0, 'A'},  {'B', 1, 'B'},  {'H', 1, 'B'},
        {'C', 2, 'C'},  {'D', 3, 'D'},  {'E', 4, 'E'},  {'F', 5, 'F'},
    };
    const auto e96 = SeriesValues(TSeries::E96);
    ASSERT_EQ(e96.size(), 96u);
    for (int number = 1; number <= 96; ++number)
        for (const auto& l : letters) {
            const std::string marking = Padded(number, 2) + l.letter;
            SCOPED_TRACE(marking);
            const TDecimal value =
                MakeDecimal(static_cast<std::uint64_t>(e96[number - 1]), l.exponent);
            const auto readings = ReadMarking(marking);
            ASSERT_EQ(ValuesIn(readings, TMarkingForm::Eia96), std::vector<TDecimal>{value});
            const auto lower =
                static_cast<char>(std::tolower(static_cast<unsigned char>(l.letter)));
            EXPECT_EQ(ValuesIn(ReadMarking(Padded(number, 2) + lower), TMarkingForm::Eia96),
                      std::vector<TDecimal>{value});
            const auto written = MarkingOf(value, TMarkingForm::Eia96);
            ASSERT_EQ(written, Padded(number, 2) + l.written);
            EXPECT_EQ(ValuesIn(ReadMarking(*written), TMarkingForm::Eia96),
                      std::vector<TDecimal>{value});
        }
}

// Three digits are two digits and a power of ten, four are three and a power of ten; a
// leading zero only in the zero-ohm markings. Each reads as that and is written as itself.
TEST(Smd, EveryThreeAndFourDigitMarkingReadsAndIsWrittenBack) {
    for (int width : {3, 4}) {
        const TMarkingForm form = width == 3 ? TMarkingForm::ThreeDigits : TMarkingForm::FourDigits;
        int readable = 0;
        for (int n = 0; n < (width == 3 ? 1000 : 10000); ++n) {
            const std::string marking = Padded(n, width);
            SCOPED_TRACE(marking);
            const auto readings = ReadMarking(marking);
            if (n == 0) {
                ASSERT_EQ(readings.size(), 1u);
                EXPECT_EQ(readings[0].Form, TMarkingForm::ZeroOhm);
                EXPECT_EQ(readings[0].Value, TDecimal{});
                continue;
            }
            if (marking[0] == '0') {
                EXPECT_TRUE(readings.empty());
                continue;
            }
            ++readable;
            const TDecimal value =
                MakeDecimal(static_cast<std::uint64_t>(n / 10), marking.back() - '0');
            ASSERT_EQ(readings.size(), 1u);
            EXPECT_EQ(readings[0].Form, form);
            EXPECT_EQ(readings[0].Value, value);
            EXPECT_EQ(MarkingOf(value, form), marking);
        }
        EXPECT_EQ(readable, width == 3 ? 900 : 9000);
    }
    // A zero-ohm link is written 0 and 000; each of those reads as one.
    EXPECT_EQ(MarkingsOf(TDecimal{}), (std::vector<std::string>{"0", "000"}));
    for (const char* zero : {"0", "00", "000", "0000"}) {
        const auto readings = ReadMarking(zero);
        ASSERT_EQ(readings.size(), 1u) << zero;
        EXPECT_EQ(readings[0].Form, TMarkingForm::ZeroOhm);
    }
}

// R as the point, anywhere in three or four characters: the value the same text has as a
// value; before the R nothing, 0, or digits without a leading zero, and above 0. Written
// back in the same form, it reads as the same value.
TEST(Smd, EveryMarkingWithRAsThePointReadsAndIsWrittenBack) {
    for (std::size_t width : {3u, 4u}) {
        const TMarkingForm form = width == 3 ? TMarkingForm::ThreeDigits : TMarkingForm::FourDigits;
        const int digitCount = static_cast<int>(width) - 1;
        for (std::size_t r = 0; r < width; ++r)
            for (int n = 0; n < (width == 3 ? 100 : 1000); ++n) {
                std::string marking = Padded(n, digitCount);
                marking.insert(r, 1, 'R');
                SCOPED_TRACE(marking);
                const TDecimal value = ReadValueText(marking).Value;
                const bool leadingZero = r > 1 && marking[0] == '0';
                const auto values = ValuesIn(ReadMarking(marking), form);
                if (leadingZero || value.Digits == 0) {
                    EXPECT_TRUE(values.empty());
                    continue;
                }
                ASSERT_EQ(values, std::vector<TDecimal>{value});
                const auto written = MarkingOf(value, form);
                ASSERT_TRUE(written.has_value());
                EXPECT_EQ(written->size(), width);
                EXPECT_EQ(ValuesIn(ReadMarking(*written), form), std::vector<TDecimal>{value});
            }
    }
    EXPECT_EQ(ValuesIn(ReadMarking("4r7"), TMarkingForm::ThreeDigits),
              std::vector<TDecimal>{MakeDecimal(47, -1)});
}

TEST(Smd, ValuesCarryAMarkingInEachFormThatShowsThemExactly) {
    const struct {
        const char* value;
        std::vector<std::string> markings;
    } cases[] = {
        {"4k7", {"472", "4701"}},
        {"10k", {"103", "1002", "01C"}},
        {"100", {"101", "1000", "01A"}},
        {"22", {"220", "22R0"}},
        {"4.7", {"4R7", "4R70"}},
        {"49.9", {"49R9", "68X"}},
        {"4.75k", {"4751", "66B"}},
        {"0.1", {"R10", "R100", "01Z"}},
        {"0.22", {"R22", "R220"}},
        {"0.01", {"R01", "R010"}},
        {"0.001", {"R001"}},
        {"97.6M", {"9765", "96F"}},
        {"1G", {"108", "1007"}},
        {"99G", {"999", "9908"}},
        {"100G", {"1009"}},
        {"0.0001", {}},
        {"4701", {}},
        {"1T", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const TDecimal value =
            c.value == std::string("1T") ? MakeDecimal(1, 12) : ReadValueText(c.value).Value;
        EXPECT_EQ(MarkingsOf(value), c.markings);
    }
}

// R is the point and an EIA-96 letter: a code with R reads two ways, the point first, when
// the digits before it lead with no zero.
TEST(Smd, MarkingsThatReadTwoWaysGiveBoth) {
    const struct {
        const char* marking;
        std::vector<TDecimal> values;
    } cases[] = {
        {"47R", {MakeDecimal(47, 0), MakeDecimal(301, -2)}},
        {"10R", {MakeDecimal(1, 1), MakeDecimal(124, -2)}},
        {"96r", {MakeDecimal(96, 0), MakeDecimal(976, -2)}},
        {"05R", {MakeDecimal(11, -1)}},
        {"97R", {MakeDecimal(97, 0)}},
        {"47S", {MakeDecimal(301, -1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marking);
        std::vector<TDecimal> values;
        for (const TMarkingReading& r : ReadMarking(c.marking))
            values.push_back(r.Value);
        EXPECT_EQ(values, c.values);
    }
    EXPECT_EQ(ReadMarking("47R").front().Form, TMarkingForm::ThreeDigits);
    EXPECT_EQ(ReadMarking("47R").back().Form, TMarkingForm::Eia96);
}

TEST(Smd, WhatIsNoMarking) {
    const char* const refused[] = {
        "",      "1",
        "12",    "00000",
        "12345", "012",
        "0123",  "00R",
        "00R1",  "04R7",
        "0R0",   "R00",
        "R000",  "4R7R",
        "RR1",   "47RR",
        "R",     "4R",
        "00C",   "97C",
        "99A",   "01G",
        "01I",   "01",
        "4.7",   "4k7",
        "1 03",  "103 ",
        " 103",  "10 3",
        "+103",  "-103",
        "1O3",   "\xD9\xA1\xD9\xA0\xD9\xA3",
    };
    for (const char* marking : refused)
        EXPECT_TRUE(ReadMarking(marking).empty()) << marking;
}

} // namespace
