// The code decided over all bands together, from what the reader saw of each.
#include "bands/photo/decide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

enum : int { Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, Grey, White, Gold, Silver };

// A band at [start, end) of the body that looks like the colours given, equally, and
// unlike a band of any other colours; its likelihoods sum to 1.
TBandSight Band(const std::vector<int>& colors, double start) {
    TBandSight band;
    for (int c : colors)
        band.Lab[0] += 100.0 * c;
    constexpr double unlike = 1e-4;
    const auto n = static_cast<double>(colors.size());
    std::array<double, ColorCount> likelihood{};
    likelihood.fill(unlike);
    for (int c : colors)
        likelihood[static_cast<std::size_t>(c)] = (1 - unlike * (ColorCount - n)) / n;
    band.Likelihood = {likelihood};
    band.Start = start;
    band.End = start + 0.07;
    return band;
}

// The bands moved to start at the places given.
TPhotoSight Placed(TPhotoSight sight, const std::vector<double>& starts) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
        sight.Bands[i].Start = starts[i];
        sight.Bands[i].End = starts[i] + 0.07;
    }
    return sight;
}

// The band as seen in the Lab colour given.
TBandSight Looking(TBandSight band, const std::array<double, 3>& lab) {
    band.Lab = lab;
    return band;
}

// Bands at the usual places: the code from near one end, the tolerance band set apart.
TPhotoSight Seen(const std::vector<std::vector<int>>& bands) {
    TPhotoSight sight;
    sight.Views = {1};
    for (std::size_t i = 0; i < bands.size(); ++i)
        sight.Bands.push_back(Band(bands[i], i + 1 == bands.size() && bands.size() > 3
                                                 ? 0.8
                                                 : 0.15 + 0.14 * static_cast<double>(i)));
    return sight;
}

TEST(DecideCode, SettlesADoubtfulColourByTheCodeAroundIt) {
    const struct {
        const char* what;
        TPhotoSight sight;
        std::vector<int> read;
    } cases[] = {
        // 2.7K is in E24, 2.6K is not.
        {"blue or violet", Seen({{Red}, {Blue, Purple}, {Red}, {Gold}}), {Red, Purple, Red, Gold}},
        // Black is never a first digit: the band at the far end is.
        {"black first", Seen({{Black, Brown}, {Black}, {Red}, {Gold}}), {Brown, Black, Red, Gold}},
        // 1K at 1 % or at 5 %; but a Brown tolerance band would look like the first band,
        // and this one looks far from it.
        {"brown or gold, unlike the brown band",
         [] {
             TPhotoSight s = Seen({{Brown}, {Black}, {Red}, {Brown, Gold}});
             s.Bands[0] = Looking(s.Bands[0], {30, 20, 15});
             s.Bands[3] = Looking(s.Bands[3], {50, 8, 35});
             return s;
         }(),
         {Brown, Black, Red, Gold}},
        // The same doubt, where the two look the same: the code is Brown at both ends.
        {"brown or gold, like the brown band",
         [] {
             TPhotoSight s = Seen({{Brown}, {Black}, {Red}, {Brown, Gold}});
             s.Bands[0] = Looking(s.Bands[0], {30, 20, 15});
             s.Bands[3] = Looking(s.Bands[3], {30, 20, 15});
             return s;
         }(),
         {Brown, Black, Red, Brown}},
        // Gold is no digit: the code reads from the other end.
        {"gold at the near end",
         Placed(Seen({{Gold}, {Red}, {Black}, {Brown}}), {0.1, 0.4, 0.55, 0.7}),
         {Brown, Black, Red, Gold}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPhotoDecision d = DecideCode(c.sight);
        ASSERT_FALSE(d.Guesses.empty());
        EXPECT_EQ(d.Guesses.front().Colors, c.read);
        EXPECT_TRUE(d.Sure) << d.Guesses.front().Confidence;
    }
}

TEST(DecideCode, IsUnsureRatherThanWrong) {
    const struct {
        const char* what;
        TPhotoSight sight;
        const char* why;
    } cases[] = {
        // Both 1K and 10K are in E24 at 5 %: the colours alone cannot tell.
        {"red or orange", Seen({{Brown}, {Black}, {Red, Orange}, {Gold}}), "no reading is sure"},
        {"two bands", Seen({{Brown}, {Black}}), "found 2 bands"},
        {"seven bands", Seen({{Brown}, {Black}, {Red}, {Red}, {Red}, {Red}, {Gold}}),
         "found 7 bands"},
        {"no code either way", Seen({{Gold}, {Gold}, {Gold}, {Gold}}),
         "the colours seen make no code"},
        // Brown Green Gold would be a code, but the gap before Green is twice the other:
        // a band between went unseen.
        {"a band unseen", Placed(Seen({{Brown}, {Green}, {Gold}}), {0.15, 0.45, 0.60}),
         "the bands are spaced as if one"},
        // On a picture of the body alone the tolerance band must show: three bands and room
        // for it past them are a part whose tolerance band was not seen.
        {"no tolerance band on the body alone",
         [] {
             TPhotoSight s = Seen({{Brown}, {Black}, {Red}});
             s.Cropped = true;
             return s;
         }(),
         "three bands seen, with room past them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPhotoDecision d = DecideCode(c.sight);
        EXPECT_FALSE(d.Sure);
        EXPECT_EQ(d.Why.rfind(c.why, 0), 0u) << d.Why;
    }
}

TEST(DecideCode, ThreeBandsAroundAWholePartAreReadWithTheirToleranceUnseen) {
    const TPhotoDecision d = DecideCode(Seen({{Brown}, {Black}, {Red}}));
    EXPECT_TRUE(d.Sure);
    EXPECT_TRUE(d.ToleranceUnseen);
    ASSERT_FALSE(d.Guesses.empty());
    EXPECT_EQ(d.Guesses.front().Colors, (std::vector<int>{Brown, Black, Red}));
}

TEST(DecideCode, EvenSpacingLeavesTheDirectionToTheSeries) {
    // Red Red Brown is 220 Ohm and Brown Red Red 1.2K, both codes; at 20 % E6 holds 22 and
    // not 12. Spaced evenly, only that can decide.
    const TPhotoSight sight = Placed(Seen({{Red}, {Red}, {Brown}}), {0.2, 0.45, 0.73});
    const TPhotoDecision d = DecideCode(sight);
    ASSERT_FALSE(d.Guesses.empty());
    EXPECT_EQ(d.Guesses.front().Colors, (std::vector<int>{Red, Red, Brown}));
}

TEST(DecideCode, AValueNoSeriesHoldsIsLikelyLessThanOneAFinerSeriesHolds) {
    // Neither 1.4K nor 1.9K is in E24, as 5 % calls for; E96 holds 1.4K and no series 1.9K.
    const TPhotoDecision d = DecideCode(Seen({{Brown}, {Yellow, White}, {Red}, {Gold}}));
    ASSERT_GE(d.Guesses.size(), 2u);
    EXPECT_EQ(d.Guesses[0].Colors, (std::vector<int>{Brown, Yellow, Red, Gold}));
    EXPECT_EQ(d.Guesses[1].Colors, (std::vector<int>{Brown, White, Red, Gold}));
    EXPECT_GT(d.Guesses[0].Confidence, 5 * d.Guesses[1].Confidence);
}

// The bands, the last of which looks like either colour given and about as unlike the
// bands of the one as it would be of the same paint.
TPhotoSight EndingInDoubt(const std::vector<std::vector<int>>& bands) {
    TPhotoSight sight = Seen(bands);
    sight.Bands.back().Lab = {100.0 * bands.front().front() + 6, 0, 0};
    return sight;
}

TEST(DecideCode, AToleranceBandInDoubtIsLikelierItsBandCountsCommonest) {
    // 1K is in the series of both tolerances; most four-band parts are of 5 % and most
    // five-band parts of 1 %.
    const struct {
        TPhotoSight sight;
        std::vector<int> likelier, other;
    } cases[] = {
        {EndingInDoubt({{Brown}, {Black}, {Red}, {Gold, Brown}}),
         {Brown, Black, Red, Gold},
         {Brown, Black, Red, Brown}},
        {EndingInDoubt({{Brown}, {Black}, {Black}, {Brown}, {Red, Brown}}),
         {Brown, Black, Black, Brown, Brown},
         {Brown, Black, Black, Brown, Red}},
    };
    for (const auto& c : cases) {
        const TPhotoDecision d = DecideCode(c.sight);
        ASSERT_GE(d.Guesses.size(), 2u);
        EXPECT_EQ(d.Guesses[0].Colors, c.likelier);
        EXPECT_EQ(d.Guesses[1].Colors, c.other);
        EXPECT_GT(d.Guesses[0].Confidence, 2 * d.Guesses[1].Confidence);
    }
}

TEST(DecideCode, AFourBandPartIsHardlyEverOfAPrecisionTolerance) {
    // A pale band at the end, Silver (10 %) or Grey (0.01 %): 160K is in E192 and not in
    // E12, yet a four-band part that close is rarer than one of a value a finer series holds.
    const TPhotoDecision d = DecideCode(EndingInDoubt({{Brown}, {Blue}, {Yellow}, {Silver, Grey}}));
    ASSERT_GE(d.Guesses.size(), 2u);
    EXPECT_EQ(d.Guesses[0].Colors, (std::vector<int>{Brown, Blue, Yellow, Silver}));
    EXPECT_GT(d.Guesses[0].Confidence, 2 * d.Guesses[1].Confidence);
}

TEST(DecideCode, IsNeverCertainOfAReading) {
    // Every other colour is too unlikely to try for each band, yet still holds a little
    // likelihood.
    const TPhotoDecision d = DecideCode(Seen({{Brown}, {Black}, {Red}, {Gold}}));
    ASSERT_TRUE(d.Sure);
    EXPECT_LT(d.Guesses.front().Confidence, 1);
}

// Bands seen under two lights the picture may have been taken under, the first as likely
// as given: each band looks like the first colour under the one and the second under the
// other.
TPhotoSight UnderTwoLights(const std::vector<std::pair<int, int>>& colors, double first) {
    std::vector<std::vector<int>> underFirst(colors.size());
    std::ranges::transform(colors, underFirst.begin(),
                           [](const auto& pair) { return std::vector<int>{pair.first}; });
    TPhotoSight sight = Seen(underFirst);
    sight.Views = {first, 1 - first};
    for (std::size_t i = 0; i < colors.size(); ++i)
        sight.Bands[i].Likelihood.push_back(Band({colors[i].second}, 0).Likelihood.front());
    return sight;
}

TEST(DecideCode, WeighsEveryLightThePictureMayHaveBeenTakenUnder) {
    // Under one light the second band is Grey, 180K, under the other Green, 150K: both E24
    // values, so only the light can tell them.
    const std::vector<std::pair<int, int>> colors{
        {Brown, Brown}, {Grey, Green}, {Yellow, Yellow}, {Gold, Gold}};
    const TPhotoDecision doubt = DecideCode(UnderTwoLights(colors, 0.6));
    EXPECT_FALSE(doubt.Sure);
    ASSERT_GE(doubt.Guesses.size(), 2u);
    EXPECT_NEAR(doubt.Guesses[0].Confidence, 0.6, 0.02);
    EXPECT_EQ(doubt.Guesses[1].Colors, (std::vector<int>{Brown, Green, Yellow, Gold}));
    const TPhotoDecision sure = DecideCode(UnderTwoLights(colors, 0.99));
    EXPECT_TRUE(sure.Sure);
    EXPECT_EQ(sure.Guesses.front().Colors, (std::vector<int>{Brown, Grey, Yellow, Gold}));
}

} // namespace
