#pragma once
// Which end of a resistor its code is read from: the bands as given and the same bands
// reversed, each read if it can be, and which reading is the likelier when both can.
#include "bands/bandcode.h"
#include "bands/series.h"

#include <optional>
#include <variant>

enum class TDirection { AsGiven, Reversed };

struct TDirectionCheck {
    std::variant<TReading, TRefusal> AsGiven, Reversed;
    // With both readings valid and only one of them in the series standard at its
    // tolerance: that one. Nothing else in the colours tells the ends apart.
    std::optional<TDirection> Likelier;
};

TDirectionCheck CheckDirection(const TBandCode& asGiven);
