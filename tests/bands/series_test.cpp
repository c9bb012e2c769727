// The standard series: the published tables, how they nest and how they follow the
// geometric steps, and how values stand in them.
#include "bands/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

TEST(Series, EachHasItsNumberOfValuesAscending) {
    const int sizes[] = {3, 6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < std::size(AllSeries); ++i) {
        const auto values = SeriesValues(AllSeries[i]);
        SCOPED_TRACE(SeriesName(AllSeries[i]));
        EXPECT_EQ(values.size(), static_cast<std::size_t>(sizes[i]));
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size());
        const int lowest = SeriesDigits(AllSeries[i]) == 2 ? 10 : 100;
        EXPECT_EQ(values.front(), lowest);
        EXPECT_LT(values.back(), 10 * lowest);
        EXPECT_EQ(SeriesName(AllSeries[i]), std::string("E").append(std::to_string(sizes[i])));
    }
}

TEST(Series, EachHoldsTheCoarserOnesOfItsDigits) {
    const std::pair<TSeries, TSeries> nested[] = {
        {TSeries::E3, TSeries::E6},   {TSeries::E6, TSeries::E12},   {TSeries::E12, TSeries::E24},
        {TSeries::E48, TSeries::E96}, {TSeries::E96, TSeries::E192},
    };
    for (auto [coarse, fine] : nested) {
        SCOPED_TRACE(SeriesName(coarse));
        const auto f = SeriesValues(fine);
        for (int v : SeriesValues(coarse))
            EXPECT_TRUE(std::ranges::binary_search(f, v)) << v;
        // Every other value of the finer series is the coarser one's.
        for (std::size_t i = 0; i < f.size(); i += 2)
            EXPECT_EQ(f[i], SeriesValues(coarse)[i / 2]);
    }
}

// Each value is ten to the power i/n, rounded to the series' digits, except values kept from
// before the series were made geometric.
TEST(Series, ValuesAreRoundedGeometricStepsSaveTheHistoricalOnes) {
    const std::set<int> twoDigitExceptions = {27, 30, 33, 36, 39, 43, 47, 82};
    const std::set<int> e192Exceptions = {920};
    for (TSeries s : AllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const auto values = SeriesValues(s);
        const double n = static_cast<double>(values.size());
        const double scale = SeriesDigits(s) == 2 ? 10 : 100;
        int exceptions = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int rounded =
                static_cast<int>(std::lround(scale * std::pow(10.0, static_cast<double>(i) / n)));
            if (rounded == values[i])
                continue;
            ++exceptions;
            const auto& allowed = SeriesDigits(s) == 2 ? twoDigitExceptions : e192Exceptions;
            EXPECT_TRUE(allowed.contains(values[i])) << values[i] << " where " << rounded;
            EXPECT_LE(std::abs(rounded - values[i]), 1) << values[i];
        }
        if (s == TSeries::E24) {
            EXPECT_EQ(exceptions, 8);
        }
        if (s == TSeries::E192) {
            EXPECT_EQ(exceptions, 1);
        }
        if (s == TSeries::E48 || s == TSeries::E96) {
            EXPECT_EQ(exceptions, 0);
        }
    }
}

std::string Names(const std::vector<TSeries>& series) {
    std::string out;
    for (TSeries s : series)
        out += std::string(SeriesName(s)) + " ";
    return out;
}

TEST(Series, ValuesBelongInEveryDecade) {
    const struct {
        TDecimal value;
        const char* containing;
    } cases[] = {
        {MakeDecimal(1, 3), "E3 E6 E12 E24 E48 E96 E192 "},
        {MakeDecimal(47, -2), "E3 E6 E12 E24 E192 "}, // 470 is in E192 alone of the three-digit
        {MakeDecimal(47, 7), "E3 E6 E12 E24 E192 "},
        {MakeDecimal(11, 1), "E24 E48 E96 E192 "},
        {MakeDecimal(162, 3), "E48 E96 E192 "},
        {MakeDecimal(475, 1), "E96 E192 "},
        {MakeDecimal(101, 0), "E192 "},
        {MakeDecimal(92, 1), "E192 "},
        {MakeDecimal(919, 0), ""},
        {MakeDecimal(4701, 0), ""},
        {MakeDecimal(56, 1), "E12 E24 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(SeriesContaining(c.value)), c.containing) << PlainText(c.value);
}

TEST(Series, ToleranceCallsForItsSeries) {
    const std::pair<TDecimal, TSeries> cases[] = {
        {MakeDecimal(20, 0), TSeries::E6},    {MakeDecimal(10, 0), TSeries::E12},
        {MakeDecimal(5, 0), TSeries::E24},    {MakeDecimal(2, 0), TSeries::E48},
        {MakeDecimal(1, 0), TSeries::E96},    {MakeDecimal(5, -1), TSeries::E192},
        {MakeDecimal(25, -2), TSeries::E192}, {MakeDecimal(1, -1), TSeries::E192},
        {MakeDecimal(5, -2), TSeries::E192},
    };
    for (auto [percent, series] : cases)
        EXPECT_EQ(SeriesForTolerance(percent), series) << PlainText(percent);
}

// At 2 % and 1 % the E24 values are standard too; a value either series holds is in.
TEST(Series, TwoAndOnePercentAlsoTakeE24) {
    const struct {
        TDecimal percent;
        std::vector<TSeries> standard;
    } cases[] = {
        {MakeDecimal(20, 0), {TSeries::E6}},
        {MakeDecimal(10, 0), {TSeries::E12}},
        {MakeDecimal(5, 0), {TSeries::E24}},
        {MakeDecimal(2, 0), {TSeries::E48, TSeries::E24}},
        {MakeDecimal(1, 0), {TSeries::E96, TSeries::E24}},
        {MakeDecimal(5, -1), {TSeries::E192}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandardSeries(c.percent), c.standard) << PlainText(c.percent);
    const TDecimal one = MakeDecimal(1, 0);
    EXPECT_TRUE(SeriesFitOf(MakeDecimal(47, 2), one).InCalled);                 // E24
    EXPECT_TRUE(SeriesFitOf(MakeDecimal(475, 1), one).InCalled);                // E96
    EXPECT_FALSE(SeriesFitOf(MakeDecimal(4701, 0), one).InCalled);              // neither
    EXPECT_FALSE(SeriesFitOf(MakeDecimal(43, 2), MakeDecimal(5, -1)).InCalled); // E24 alone
}

TEST(Series, NearestValuesLieStrictlyAroundAndCrossDecades) {
    const struct {
        TSeries series;
        TDecimal value, below, above;
    } cases[] = {
        {TSeries::E24, MakeDecimal(48, 2), MakeDecimal(47, 2), MakeDecimal(51, 2)},
        {TSeries::E24, MakeDecimal(4701, 0), MakeDecimal(47, 2), MakeDecimal(51, 2)},
        {TSeries::E24, MakeDecimal(95, 0), MakeDecimal(91, 0), MakeDecimal(1, 2)},
        {TSeries::E24, MakeDecimal(105, -1), MakeDecimal(1, 1), MakeDecimal(11, 0)},
        {TSeries::E24, MakeDecimal(1, 1), MakeDecimal(91, -1), MakeDecimal(11, 0)},
        {TSeries::E96, MakeDecimal(47, 2), MakeDecimal(464, 1), MakeDecimal(475, 1)},
        {TSeries::E96, MakeDecimal(99, -2), MakeDecimal(976, -3), MakeDecimal(1, 0)},
        {TSeries::E192, MakeDecimal(919, 0), MakeDecimal(909, 0), MakeDecimal(92, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlainText(c.value));
        const TNeighbours n = NearestInSeries(c.series, c.value);
        EXPECT_EQ(n.Below, c.below) << PlainText(n.Below);
        EXPECT_EQ(n.Above, c.above) << PlainText(n.Above);
    }
}

// Of two series, the nearer value on each side, whichever series gives it.
TEST(Series, NearestOfTwoSeriesTakesTheNearerOnEachSide) {
    const std::vector<TSeries> both = {TSeries::E96, TSeries::E24};
    EXPECT_EQ(NearestInSeries(both, MakeDecimal(4701, 0)),
              (TNeighbours{MakeDecimal(47, 2), MakeDecimal(475, 1)}));
    EXPECT_EQ(NearestInSeries(both, MakeDecimal(4699, 0)),
              (TNeighbours{MakeDecimal(464, 1), MakeDecimal(47, 2)}));
    EXPECT_EQ(NearestInSeries(both, MakeDecimal(99, 0)),
              (TNeighbours{MakeDecimal(976, -1), MakeDecimal(1, 2)}));
}

} // namespace
