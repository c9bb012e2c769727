#include "bands/direction.h"

TDirectionCheck CheckDirection(const TBandCode& asGiven) {
    TDirectionCheck check{ReadCode(asGiven), ReadCode(Reversed(asGiven)), {}};
    const auto* given = std::get_if<TReading>(&check.AsGiven);
    const auto* reversed = std::get_if<TReading>(&check.Reversed);
    if (!given || !reversed)
        return check;
    const bool givenIn = SeriesFitOf(given->Value, given->Tolerance).InCalled;
    if (givenIn != SeriesFitOf(reversed->Value, reversed->Tolerance).InCalled)
        check.Likelier = givenIn ? TDirection::AsGiven : TDirection::Reversed;
    return check;
}
