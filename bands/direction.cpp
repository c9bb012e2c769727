#include "bands/direction.h"

#include "bands/everyday.h"

#include <algorithm>

namespace {

std::size_t FailedFacts(const TReading& reading) {
    return static_cast<std::size_t>(
        std::ranges::count_if(UsualFacts, [&](TUsualFact f) { return !Holds(f, reading); }));
}

// The facts that `a` holds and `b` does not.
std::vector<TUsualFact> OnlyHeldBy(const TReading& a, const TReading& b) {
    std::vector<TUsualFact> facts;
    for (TUsualFact f : UsualFacts)
        if (Holds(f, a) && !Holds(f, b))
            facts.push_back(f);
    return facts;
}

} // namespace

bool Holds(TUsualFact fact, const TReading& reading) {
    switch (fact) {
    case TUsualFact::InSeries:
        return SeriesFitOf(reading.Value, reading.Tolerance).InCalled;
    case TUsualFact::InAnySeries:
        return !SeriesContaining(reading.Value).empty();
    case TUsualFact::EverydayTolerance:
        return IsEverydayTolerance(reading.Tolerance);
    case TUsualFact::EverydayValue:
        return IsEverydayValue(reading.Value);
    }
    return false;
}

TDirectionCheck CheckDirection(const TBandCode& asGiven) {
    TDirectionCheck check{ReadCode(asGiven), ReadCode(Reversed(asGiven)), {}, {}, {}};
    const auto* given = std::get_if<TReading>(&check.AsGiven);
    const auto* reversed = std::get_if<TReading>(&check.Reversed);
    if (!given || !reversed)
        return check;
    const std::size_t givenFails = FailedFacts(*given), reversedFails = FailedFacts(*reversed);
    if (givenFails == reversedFails)
        return check;
    const bool givenLikelier = givenFails < reversedFails;
    check.Likelier = givenLikelier ? TDirection::AsGiven : TDirection::Reversed;
    const TReading& likelier = givenLikelier ? *given : *reversed;
    const TReading& other = givenLikelier ? *reversed : *given;
    check.Because = OnlyHeldBy(likelier, other);
    check.Despite = OnlyHeldBy(other, likelier);
    return check;
}
