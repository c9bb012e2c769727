#include "gui/a11y/textrange.h"

#include <gtest/gtest.h>

namespace {

// "162K Ohm   \xB1 1%": 15 code points, one a byte.
constexpr std::string_view kLine = "162K Ohm   \xB1 1%";

TEST(TextRange, ByBoundaryAndByGranularity) {
    const struct {
        int Offset;
        std::uint32_t Kind;
        bool Boundary; // else granularity
        TTextRange Expected;
    } kCases[] = {
        {0, 0, true, {0, 1}},     {14, 0, true, {14, 15}}, {15, 0, true, {15, 15}},
        {6, 1, true, {5, 11}},    {9, 1, true, {5, 11}},   {0, 1, true, {0, 5}},
        {13, 1, true, {13, 15}},  {6, 2, true, {4, 8}},    {0, 2, true, {0, 4}},
        {7, 5, true, {0, 15}},    {6, 1, false, {5, 8}},   {9, 1, false, {5, 8}},
        {15, 1, false, {13, 15}}, {3, 3, false, {0, 15}},  {16, 0, true, {0, 0}},
        {-1, 1, false, {0, 0}},
    };
    for (const auto& c : kCases) {
        const TTextRange r = c.Boundary ? RangeAtBoundary(kLine, c.Offset, c.Kind)
                                        : RangeAtGranularity(kLine, c.Offset, c.Kind);
        EXPECT_EQ(r, c.Expected) << "offset " << c.Offset << " kind " << c.Kind
                                 << (c.Boundary ? " boundary" : " granularity");
    }
}

TEST(TextRange, ClippedTakesMinusOneAsTheEnd) {
    EXPECT_EQ(Clipped(kLine, 0, -1), (TTextRange{0, 15}));
    EXPECT_EQ(Clipped(kLine, 5, 8), (TTextRange{5, 8}));
    EXPECT_EQ(Clipped(kLine, 12, 99), (TTextRange{12, 15}));
    EXPECT_EQ(Clipped(kLine, 9, 4), (TTextRange{4, 4}));
    EXPECT_EQ(Clipped("", 0, -1), (TTextRange{0, 0}));
}

} // namespace
