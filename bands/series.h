#pragma once
// The standard series of resistance values (IEC 60063): E3 to E24 with two significant
// digits, E48 to E192 with three, each repeated in every decade.
#include "bands/decimal.h"

#include <span>
#include <string_view>
#include <vector>

enum class TSeries { E3, E6, E12, E24, E48, E96, E192 };

// Every series, coarsest first.
constexpr TSeries AllSeries[] = {TSeries::E3,  TSeries::E6,  TSeries::E12, TSeries::E24,
                                 TSeries::E48, TSeries::E96, TSeries::E192};

// "E24".
std::string_view SeriesName(TSeries s);

// The values of one decade in ascending order, as integers of the series' digits:
// 10 ... 91 for E24, 100 ... 988 for E192.
std::span<const int> SeriesValues(TSeries s);

// 2 for E3 to E24, 3 for E48 to E192.
int SeriesDigits(TSeries s);

// Whether the value is a value of the series in some decade.
bool InSeries(TSeries s, const TDecimal& value);

// The series that hold the value, coarsest first.
std::vector<TSeries> SeriesContaining(const TDecimal& value);

// The series a tolerance in percent calls for: E6 for 20 % and wider, E12 for 10 %, E24 for
// 5 %, E48 for 2 %, E96 for 1 %, E192 for anything tighter.
TSeries SeriesForTolerance(const TDecimal& percent);

// The series whose values are standard at a tolerance: the one it calls for first, and at
// 2 % and 1 % E24 as well, since parts of those tolerances are sold in its values too.
std::vector<TSeries> StandardSeries(const TDecimal& percent);

// The nearest values of the series strictly below and strictly above a positive value.
struct TNeighbours {
    TDecimal Below, Above;
    bool operator==(const TNeighbours&) const = default;
};
TNeighbours NearestInSeries(TSeries s, const TDecimal& value);

// The nearest values of any of the series: the highest below and the lowest above.
TNeighbours NearestInSeries(const std::vector<TSeries>& series, const TDecimal& value);

// The series facts of a value at a tolerance: the series that hold it, its StandardSeries,
// and whether one of those holds it.
struct TSeriesFit {
    std::vector<TSeries> Containing;
    std::vector<TSeries> Called;
    bool InCalled;
};
TSeriesFit SeriesFitOf(const TDecimal& value, const TDecimal& tolerancePercent);
