// The window at device scales 2 and 3: the journeys of a table end in the same state as at
// scale 1, and show the same picture with each pixel as an s x s block everywhere but in
// the text cells, where the text is rasterised anew at the scale.
#include "gui/canvas.h"
#include "gui/text/fonts.h"
#include "tests/support/headlesswindow.h"
#include "window/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TScaleStep {
    enum { Move, Press, Release, Click, Key } Action;
    int X = 0, Y = 0; // logical client pixels, for the pointer
    TKey K = TKey::Escape;
};

TScaleStep Move(int x, int y) {
    return {TScaleStep::Move, x, y};
}
TScaleStep Click(int x, int y) {
    return {TScaleStep::Click, x, y};
}
TScaleStep Press(int x, int y) {
    return {TScaleStep::Press, x, y};
}
TScaleStep Release(int x, int y) {
    return {TScaleStep::Release, x, y};
}
TScaleStep Key(TKey k) {
    return {TScaleStep::Key, 0, 0, k};
}
// The middle of swatch `row` of the chart whose left edge is at x.
TScaleStep OnSwatch(int chartLeft, int row) {
    return Move(chartLeft + 7, 80 + row * 15 + 7);
}
TScaleStep ClickSwatch(int chartLeft, int row) {
    return Click(chartLeft + 7, 80 + row * 15 + 7);
}

struct TScaleJourney {
    const char* name;
    std::vector<TScaleStep> steps;
    int paramCount = 0;
};

void PrintTo(const TScaleJourney& j, std::ostream* os) {
    *os << j.name;
}

// Charts' left edges: first digit 71, second 91, third 111, multiplier 131, tolerance 162.
const TScaleJourney kJourneys[] = {
    {"StartUp", {}},
    {"StartUpWithoutBanner", {}, 1},
    {"HoverTolerance", {OnSwatch(162, 10)}},
    {"HoverDivision", {OnSwatch(131, 11)}},
    {"TwoDigitLabels", {OnSwatch(71, 9), OnSwatch(91, 1)}},
    {"LongLabelThenShort", {OnSwatch(131, 6), OnSwatch(131, 0)}},
    {"ClickPaintsTheBand", {ClickSwatch(71, 4), ClickSwatch(131, 10)}},
    {"GreyThenGoldTolerance", {ClickSwatch(162, 8), ClickSwatch(162, 10)}},
    {"FourBandsGoldMultiplier", {Click(285, 42), ClickSwatch(111, 10)}},
    {"FourBandsAndBack", {ClickSwatch(71, 4), Click(285, 42), Click(285, 74)}},
    {"DragOutOfTheCapturedColumn",
     {OnSwatch(91, 4), Press(98, 147), Move(98, 75), Move(-3, -40), Move(98, 180),
      Release(300, 280), Move(5, 5)}},
    {"KeyFocusThenSpace", {Key(TKey::Down), Key(TKey::Right), Key(TKey::Space)}},
    {"DigitOverDigitBesideADigit", {OnSwatch(71, 4), OnSwatch(91, 1), OnSwatch(91, 9)}},
    {"FourBandsPaintedWithTheFocusShown",
     {Click(285, 42), ClickSwatch(71, 7), ClickSwatch(162, 11), Key(TKey::Right), Key(TKey::Right),
      Key(TKey::Down)}},
};

void Drive(THeadlessWindow& w, const std::vector<TScaleStep>& steps) {
    for (const TScaleStep& s : steps) {
        switch (s.Action) {
        case TScaleStep::Move:
            w.Move(s.X, s.Y);
            break;
        case TScaleStep::Press:
            w.Press(s.X, s.Y);
            break;
        case TScaleStep::Release:
            w.Release(s.X, s.Y);
            break;
        case TScaleStep::Click:
            w.Click(s.X, s.Y);
            break;
        case TScaleStep::Key:
            w.Key(s.K);
            break;
        }
    }
}

// Where a text may lie, in logical client pixels, and its colour; all texts lie on white.
// Centred texts stay centred within a logical pixel of where they are at scale 1.
struct TTextCell {
    TRect Cell;
    TColor Ink;
    bool Centred = false;
};

// The cell of `text` drawn at (x, y) in `font` on a bitmap of scale s.
TRect CellAt(const TFont& font, int x, int y, const std::string& text, int s) {
    TBitmap b(1, 1, clWhite, s);
    TCanvas c(b);
    c.Font = font;
    return {x, y, x + c.TextWidth(text), y + c.TextHeight(text)};
}

TRect Offset(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// Every text cell the window can show in the state of `fm`, as large as it is at scale 1
// or at scale s, whichever covers more.
std::vector<TTextCell> TextCells(const TfmRes& fm, int paramCount, int s) {
    std::vector<TTextCell> cells;
    const auto both = [s](auto cellAt) { return Union(cellAt(1), cellAt(s)); };
    const TFont names;
    for (int k = 0; k < ColorCount; ++k) {
        const std::string name(ColorName[static_cast<std::size_t>(k)]);
        const TRect cell = both([&](int scale) {
            const TRect size = CellAt(names, 0, 0, name, scale);
            const int top = k * 15 + (15 - size.Height()) / 2;
            return TRect{46 - size.Width(), top, 46, top + size.Height()};
        });
        cells.push_back({Offset(cell, 12, 80), clBlack});
    }
    const TFont box;
    cells.push_back(
        {Offset(both([&](int scale) { return CellAt(box, 10, 4, ResultLine(fm.Resistor), scale); }),
                228, 100),
         clBlack});
    if (paramCount == 0) {
        const TFont title{fm.BannerFontName, 18, clNavy};
        const TFont line{fm.BannerFontName, 9, clBlack};
        const struct {
            const TFont& font;
            int x, y;
            std::string text;
        } banner[] = {{title, 0, 0, "Brenlow"},
                      {line, 10, 25, NoticeLine(2026)},
                      {line, 0, 40, "www.brenlow.example"}};
        for (const auto& b : banner)
            cells.push_back(
                {Offset(both([&](int scale) { return CellAt(b.font, b.x, b.y, b.text, scale); }),
                        216, 208),
                 b.font.Color});
    }
    // The labels' row across the whole strip: digit labels pile up side by side.
    const int labelHeight = both([](int scale) { return CellAt({}, 0, 0, "0", scale); }).Height();
    cells.push_back({{44, 14, 44 + 180, 14 + labelHeight}, clRed, true});
    return cells;
}

// Whether p is `ink` laid over white with some coverage, rounded per channel.
bool IsInkOnWhite(TColor p, TColor ink) {
    for (int a = 0; a <= 255; ++a) {
        auto mix = [a](int i) { return (255 * (255 - a) + i * a + 127) / 255; };
        if (p == RGB(mix(GetRValue(ink)), mix(GetGValue(ink)), mix(GetBValue(ink))))
            return true;
    }
    return false;
}

// The middle of what is not white inside the logical cell, in logical pixels; -1 if none.
double InkMiddle(const TBitmap& b, const TRect& cell, int s) {
    int left = INT_MAX, right = -1;
    for (int y = cell.Top * s; y < cell.Bottom * s; ++y)
        for (int x = cell.Left * s; x < cell.Right * s; ++x)
            if (b.Pixel(x, y) != clWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? -1 : (left + right + 1) / 2.0 / s;
}

// The scaled picture is the unscaled one as s x s blocks outside the text cells; inside
// them it holds only white, the cell's ink and blends of the two, and ink wherever the
// unscaled one has ink.
::testing::AssertionResult ShowsTheSameAtScale(const TBitmap& scaled, const TBitmap& one,
                                               const std::vector<TTextCell>& cells, int s) {
    const TBitmap enlarged = one.Enlarged(s);
    if (scaled.Width() != enlarged.Width() || scaled.Height() != enlarged.Height())
        return SamePicture(scaled, enlarged);
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x) {
            // Cells may overlap (the banner's lines): any of their inks will do.
            bool inCell = false, inked = false;
            for (const TTextCell& c : cells)
                if (c.Cell.Contains(x / s, y / s)) {
                    inCell = true;
                    inked = inked || IsInkOnWhite(scaled.Pixel(x, y), c.Ink);
                }
            if (inCell ? !inked : scaled.Pixel(x, y) != enlarged.Pixel(x, y))
                return SamePicture(scaled, enlarged)
                       << "\nfirst at device pixel " << x << "," << y
                       << (inCell ? ", in a text cell" : ", outside every text cell");
        }
    for (const TTextCell& c : cells) {
        const double middle = InkMiddle(scaled, c.Cell, s), unscaled = InkMiddle(one, c.Cell, 1);
        if ((middle < 0) != (unscaled < 0) || (c.Centred && std::abs(middle - unscaled) > 1))
            return SamePicture(scaled, enlarged)
                   << "\nthe ink of the cell at " << c.Cell.Left << "," << c.Cell.Top
                   << " is centred at " << middle << ", at scale 1 at " << unscaled;
    }
    return ::testing::AssertionSuccess();
}

class AtScale : public ::testing::TestWithParam<TScaleJourney> {};

TEST_P(AtScale, JourneysEndInTheSameStateShowingTheSamePicture) {
    const TScaleJourney& j = GetParam();
    THeadlessWindow one(TStartup{j.paramCount, IsFontInstalled, 2026});
    Drive(one, j.steps);
    for (int s : {2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(s));
        THeadlessWindow scaled(TStartup{j.paramCount, IsFontInstalled, 2026}, s);
        ASSERT_EQ(scaled.fm.Scale(), s);
        Drive(scaled, j.steps);
        EXPECT_EQ(scaled.fm.HoverIndex, one.fm.HoverIndex);
        EXPECT_EQ(ResultLine(scaled.fm.Resistor), ResultLine(one.fm.Resistor));
        EXPECT_EQ(scaled.fm.Resistor.FourBandMode, one.fm.Resistor.FourBandMode);
        EXPECT_EQ(scaled.fm.KeyFocus, one.fm.KeyFocus);
        EXPECT_EQ(scaled.fm.KeyFocusState, one.fm.KeyFocusState);
        EXPECT_TRUE(ShowsTheSameAtScale(scaled.Picture(), one.Picture(),
                                        TextCells(scaled.fm, j.paramCount, s), s));
    }
}

// A scale change while the program runs: the window drawn again at the new scale shows
// exactly what a window made at that scale shows after the same journey, with the same
// state, and the frame reports the whole client; back at scale 1 it is as it was.
TEST_P(AtScale, AScaleChangeRedrawsTheStateAsIfDrawnAtTheNewScaleFromTheStart) {
    const TScaleJourney& j = GetParam();
    THeadlessWindow changed(TStartup{j.paramCount, IsFontInstalled, 2026});
    Drive(changed, j.steps);
    const TBitmap before = changed.Picture();
    for (int s : {2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(s));
        THeadlessWindow made(TStartup{j.paramCount, IsFontInstalled, 2026}, s);
        Drive(made, j.steps);
        changed.fm.SetScale(s);
        const TFrame frame = changed.fm.TakeFrame();
        EXPECT_EQ(frame.Changed, std::vector<TRect>{changed.Picture().Bounds()});
        EXPECT_EQ(changed.Picture(), made.Picture());
        EXPECT_EQ(changed.fm.LabelStrip, made.fm.LabelStrip);
        EXPECT_EQ(changed.fm.Resistor, made.fm.Resistor);
        EXPECT_EQ(changed.fm.HoverIndex, made.fm.HoverIndex);
        EXPECT_EQ(changed.fm.KeyFocus, made.fm.KeyFocus);
        EXPECT_EQ(changed.fm.KeyFocusState, made.fm.KeyFocusState);
    }
    changed.fm.SetScale(1);
    changed.fm.TakeFrame();
    EXPECT_EQ(changed.Picture(), before);
    EXPECT_TRUE(changed.fm.TakeFrame().Changed.empty());
}

INSTANTIATE_TEST_SUITE_P(, AtScale, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
