#include "bands/photo/decide.h"

#include "bands/bandcode.h"
#include "bands/series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Colours less likely than this for a band, next to its likeliest, are not tried there.
constexpr double Negligible = 1e-3;
// Nor are more than this many colours for a band, the likeliest: a band that looks like
// none of the paints under some light would otherwise have every colour tried, and the
// readings of five such bands number a quarter of a million.
constexpr std::size_t MostCandidates = 6;
// How much likelier a value of its tolerance's series is than one only a finer series
// holds: parts are made in the series' values, and hardly ever in others. A value no
// series holds at all is made by no one, short of a special order.
constexpr double OutOfSeries = 0.03;
constexpr double InNoSeries = 0.1 * OutOfSeries;
// How much likelier a part of everyday tolerance and value is than one of the rare ones:
// tolerances below 0.1 % (Orange, Yellow, Grey) and values from 100M Ohm on (Grey and
// White multipliers) are made for special uses only. Such a tolerance on four bands is
// rarer again by as much: a value of two figures is not worth holding that close.
constexpr double Rare = 0.05;
const TDecimal LeastRareValue = MakeDecimal(1, 8);
const TDecimal MostRareTolerance = MakeDecimal(5, -2);

// Two bands whose colours differ by about this much (CIE76) or less look like one paint:
// a reading that gives them different colours is that much less likely.
constexpr double LookAlike = 4;
// Two bands of one paint on one part, under one light, differ by about this much or less:
// the light falls a little unevenly along the body. A reading that gives bands further apart
// one colour is that much less likely.
constexpr double SamePaint = 8;
// Neither rules a reading out for good.
constexpr double LeastLikeness = 0.02;
// How sure the band spacing alone may make the reader of the reading direction.
constexpr double MostFromSpacing = 0.98;

// The code's digit and multiplier bands are evenly spaced: a gap between them this many
// times another is where a band went unseen (a white band on a light body, say).
constexpr double UnevenGaps = 1.7;

// Whether the bands are spaced as if one between them were missing. The tolerance band may
// be set apart: with four bands or more the wider of the two gaps at the ends is left out.
bool BandMissing(const std::vector<TBandSight>& bands) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < bands.size(); ++i)
        gaps.push_back((bands[i].Start + bands[i].End - bands[i - 1].Start - bands[i - 1].End) / 2);
    if (gaps.size() >= 3)
        gaps.erase(gaps.front() > gaps.back() ? gaps.begin() : gaps.end() - 1);
    return !gaps.empty() &&
           *std::ranges::max_element(gaps) > UnevenGaps * *std::ranges::min_element(gaps);
}

// How likely each colour is for a band, over all views of the picture.
std::array<double, ColorCount> OverViews(const TPhotoSight& sight, const TBandSight& band) {
    std::array<double, ColorCount> likelihood{};
    for (std::size_t v = 0; v < sight.Views.size(); ++v)
        for (std::size_t c = 0; c < likelihood.size(); ++c)
            likelihood[c] += sight.Views[v] * band.Likelihood[v][c];
    return likelihood;
}

// The colours worth trying for a band, likeliest first: those not negligible over all views.
std::vector<int> Candidates(const std::array<double, ColorCount>& likelihood) {
    const double best = *std::ranges::max_element(likelihood);
    std::vector<int> colors;
    for (int c = 0; c < ColorCount; ++c)
        if (likelihood[static_cast<std::size_t>(c)] >= best * Negligible)
            colors.push_back(c);
    std::ranges::sort(colors, std::ranges::greater{},
                      [&](int c) { return likelihood[static_cast<std::size_t>(c)]; });
    if (colors.size() > MostCandidates)
        colors.resize(MostCandidates);
    return colors;
}

// The readings that differ from the one given in one band, by a colour not tried there.
std::vector<std::vector<int>> UntriedNeighbours(const std::vector<int>& colors,
                                                const std::vector<std::vector<int>>& candidates) {
    std::vector<std::vector<int>> neighbours;
    for (std::size_t i = 0; i < colors.size(); ++i)
        for (int c = 0; c < ColorCount; ++c)
            if (std::ranges::find(candidates[i], c) == candidates[i].end()) {
                neighbours.push_back(colors);
                neighbours.back()[i] = c;
            }
    return neighbours;
}

// How likely the bands are to have the colours seen, over all views of the picture.
double ColorLikelihood(const TPhotoSight& sight, const std::vector<int>& colors) {
    double likelihood = 0;
    for (std::size_t v = 0; v < sight.Views.size(); ++v) {
        double inView = sight.Views[v];
        for (std::size_t i = 0; i < colors.size(); ++i)
            inView *= sight.Bands[i].Likelihood[v][static_cast<std::size_t>(colors[i])];
        likelihood += inView;
    }
    return likelihood;
}

// How likely the spacing makes the bands as seen the reading order: the first band lies
// nearer its end of the body than the last lies to the other, and the tolerance band is
// set apart from the others.
double AsSeenFromSpacing(const std::vector<TBandSight>& bands) {
    const double before = bands.front().Start, after = 1 - bands.back().End;
    double logit = (after - before) / 0.04;
    if (bands.size() >= 4) {
        const double firstGap = bands[1].Start - bands[0].End;
        const double lastGap = bands.back().Start - bands[bands.size() - 2].End;
        logit += (lastGap - firstGap) / 0.03;
    }
    const double p = 1 / (1 + std::exp(-logit));
    return std::clamp(p, 1 - MostFromSpacing, MostFromSpacing);
}

// The tolerance of the commonest parts, whose band is the one most often too faint to
// be seen.
const TDecimal CommonTolerance = MakeDecimal(5, 0);
// Most four-band parts are carbon film of that tolerance (Gold), and most of five bands
// and six metal film of 1 % (Brown): a part of the same bands with another tolerance is
// this much less likely than one of its band count's commonest.
constexpr double UncommonTolerance = 0.3;
TDecimal CommonToleranceOf(std::size_t bandCount) {
    return bandCount == 4 ? CommonTolerance : MakeDecimal(1, 0);
}

// The prior of a code: none when it is no code, less when its value is outside its
// tolerance's series and less still outside every series, less for a tolerance other than
// the commonest of its band count, and less for a rare tolerance or value. Three bands
// with a wide space past them are likely a part whose tolerance band is too faint to see:
// their value is weighed in that part's series.
double CodePrior(const TBandCode& code, bool toleranceUnseen) {
    const auto read = ReadCode(code);
    const auto* reading = std::get_if<TReading>(&read);
    if (!reading)
        return 0;
    const TDecimal& tolerance = toleranceUnseen ? CommonTolerance : reading->Tolerance;
    const TSeriesFit fit = SeriesFitOf(reading->Value, tolerance);
    double prior = fit.InCalled ? 1 : fit.Containing.empty() ? InNoSeries : OutOfSeries;
    if (!(reading->Tolerance > MostRareTolerance))
        prior *= code.Colors.size() == 4 ? Rare * Rare : Rare;
    if (!(reading->Value < LeastRareValue))
        prior *= Rare;
    if (code.Colors.size() > 3 && !(reading->Tolerance == CommonToleranceOf(code.Colors.size())))
        prior *= UncommonTolerance;
    return prior;
}

// How likely bands that look alike or apart are to have the colours of a reading: bands
// of different colours that look alike, and bands of one paint that look apart, are less
// likely.
double Likeness(const std::vector<TBandSight>& bands, const std::vector<int>& colors) {
    double likeness = 1;
    for (std::size_t i = 0; i < bands.size(); ++i)
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const auto& a = bands[i].Lab;
            const auto& b = bands[j].Lab;
            const double apart = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
            if (colors[i] != colors[j]) {
                const double d = apart / LookAlike;
                likeness *= std::max(LeastLikeness, 1 - std::exp(-0.5 * d * d));
            } else {
                const double d = apart / SamePaint;
                likeness *= std::max(LeastLikeness, std::exp(-0.5 * d * d));
            }
        }
    return likeness;
}

void Enumerate(const std::vector<std::vector<int>>& candidates, std::vector<int>& colors,
               const std::function<void(const std::vector<int>&)>& each) {
    if (colors.size() == candidates.size()) {
        each(colors);
        return;
    }
    for (int c : candidates[colors.size()]) {
        colors.push_back(c);
        Enumerate(candidates, colors, each);
        colors.pop_back();
    }
}

} // namespace

TPhotoDecision DecideCode(const TPhotoSight& sight) {
    const std::vector<TBandSight>& bands = sight.Bands;
    const auto shape = std::ranges::find(CodeShapes, bands.size(), BandCount);
    if (shape == CodeShapes.end())
        return {false,
                "found " + std::to_string(bands.size()) + " band" + (bands.size() == 1 ? "" : "s") +
                    " on the body, and codes have 3 to 6",
                {},
                false};
    if (BandMissing(bands))
        return {false, "the bands are spaced as if one of them were not seen", {}, false};
    std::vector<std::array<double, ColorCount>> likelihoods;
    std::vector<std::vector<int>> candidates;
    likelihoods.reserve(bands.size());
    candidates.reserve(bands.size());
    for (const TBandSight& band : bands) {
        likelihoods.push_back(OverViews(sight, band));
        candidates.push_back(Candidates(likelihoods.back()));
    }
    const double asSeen = AsSeenFromSpacing(bands);
    const bool unseen =
        bands.size() == 3 && std::max(bands.front().Start, 1 - bands.back().End) > UnseenBandSpace;
    std::map<std::vector<int>, double> weights; // reading order
    double total = 0;
    const auto weigh = [&](const std::vector<int>& seen) {
        const double likelihood = ColorLikelihood(sight, seen) * Likeness(bands, seen);
        TBandCode code{shape->Layout, seen, shape->Tail};
        const double forward = likelihood * asSeen * CodePrior(code, unseen);
        const TBandCode back = Reversed(code);
        const double backward = likelihood * (1 - asSeen) * CodePrior(back, unseen);
        weights[code.Colors] += forward;
        weights[back.Colors] += backward;
        total += forward + backward;
        return forward + backward;
    };
    std::vector<int> colors, likeliest;
    double most = 0;
    Enumerate(candidates, colors, [&](const std::vector<int>& seen) {
        if (const double weight = weigh(seen); weight > most) {
            most = weight;
            likeliest = seen;
        }
    });
    TPhotoDecision decision;
    decision.ToleranceUnseen = unseen;
    if (total <= 0) {
        decision.Why = "the colours seen make no code from either end";
        return decision;
    }
    // No reading is certain: the colours not tried keep a little likelihood, so the readings
    // nearest the likeliest among them are weighed too.
    for (const std::vector<int>& near : UntriedNeighbours(likeliest, candidates))
        weigh(near);
    for (const auto& [code, weight] : weights)
        decision.Guesses.push_back({code, weight / total});
    std::ranges::sort(decision.Guesses, std::ranges::greater{}, &TGuess::Confidence);
    const auto faint =
        std::find_if(decision.Guesses.begin() + 1, decision.Guesses.end(),
                     [](const TGuess& g) { return g.Confidence < AlternativeConfidence; });
    decision.Guesses.erase(faint, decision.Guesses.end());
    decision.Sure = decision.Guesses.front().Confidence >= SureConfidence;
    if (!decision.Sure)
        decision.Why =
            "no reading is sure enough; the colours or the reading direction are in doubt";
    // Around a whole part the tolerance band often hides in shade, and the value is what
    // counts; on a picture of the body alone every band shows, or the picture is wanting.
    if (unseen && sight.Cropped) {
        decision.Sure = false;
        decision.Why = "three bands seen, with room past them for a tolerance band that does "
                       "not show; a picture of the whole part may show it";
    }
    return decision;
}
