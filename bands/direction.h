#pragma once
// Which end of a resistor its code is read from: the bands as given and the same bands
// reversed, each read if it can be, and which reading is the likelier when both can.
#include "bands/bandcode.h"
#include "bands/series.h"

#include <optional>
#include <variant>
#include <vector>

enum class TDirection { AsGiven, Reversed };

// What most parts' readings are: a value in the series their tolerance calls for, or at
// least in one of the standard series, an everyday tolerance and an everyday value
// (bands/everyday.h). A value in no series fails the first two.
enum class TUsualFact { InSeries, InAnySeries, EverydayTolerance, EverydayValue };
constexpr TUsualFact UsualFacts[] = {TUsualFact::InSeries, TUsualFact::InAnySeries,
                                     TUsualFact::EverydayTolerance, TUsualFact::EverydayValue};

bool Holds(TUsualFact fact, const TReading& reading);

struct TDirectionCheck {
    std::variant<TReading, TRefusal> AsGiven, Reversed;
    // With both readings valid: the one that fails fewer of the usual facts, if one does.
    // Nothing else in the colours tells the ends apart.
    std::optional<TDirection> Likelier;
    // With a likelier reading: the usual facts only it holds, and those only the other holds.
    std::vector<TUsualFact> Because, Despite;
};

TDirectionCheck CheckDirection(const TBandCode& asGiven);
