#include "fuzz/windowchecks.h"

#include "art/artcolors.h"
#include "art/buttonart.h"
#include "art/resistorart.h"
#include "model/formatresistance.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "window check failed: %s\n", what.c_str());
    std::abort();
}

// Each band strip of the resistor picture, by position 1..5: the pixels a fill from its
// centre reaches, inside its outline.
constexpr std::array<TRect, 5> BandStrip{{
    {32, 2, 37, 48},
    {52, 7, 57, 43},
    {72, 7, 77, 43},
    {92, 7, 97, 43},
    {123, 2, 129, 48},
}};

bool SameState(const TResistor& a, const TResistor& b) {
    return a.FourBandMode == b.FourBandMode && a.Band1Value == b.Band1Value &&
           a.Band2Value == b.Band2Value && a.Band3Value == b.Band3Value &&
           a.MultiplierValue == b.MultiplierValue && a.ToleranceText == b.ToleranceText;
}

// The colour index the state holds for a band position with a role: the one whose
// selection there would leave the state as it is.
std::optional<int> HeldIndex(const TResistor& r, int position, TBandRole role) {
    for (int i = 0; i < ColorCount; ++i) {
        if (!Accepts(role, i))
            continue;
        TResistor selected = r;
        ApplySelection(selected, position, i);
        if (SameState(selected, r))
            return i;
    }
    return std::nullopt;
}

// Whether the form's composed client area shows `picture` with its top-left at `at`.
bool Shows(const TForm& form, const TRect& at, const TBitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        const TColor* shown = form.Client().Row(at.Top + y) + at.Left;
        if (!std::equal(shown, shown + picture.Width(), picture.Row(y)))
            return false;
    }
    return true;
}

// The result line of the state, in Windows-1252 (0xB1 is the plus-minus sign).
std::string Line(const TResistor& r) {
    return FormatResistance(Value(r)) + " Ohm   \xB1 " + r.ToleranceText + "%";
}

} // namespace

TWindowChecks::TWindowChecks() {
    FillBandColor(bandColor_);
    for (bool fourBand : {false, true}) {
        const TLayout layout = fourBand ? TLayout::FourBand : TLayout::FiveBand;
        resistor_[fourBand] = DrawResistor(layout);
        for (bool coloured : {false, true})
            buttons_[fourBand][coloured] =
                DrawModeButton(layout, coloured ? TButtonLook::Coloured : TButtonLook::Grey);
    }
}

void TWindowChecks::Check(const TfmRes& fm, int hoverIndex, const std::vector<TRect>& changed) {
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (Intersect(changed[i], fm.Client().Bounds()) != changed[i])
            Fail("a changed rectangle lies outside the client area");
        for (std::size_t j = 0; j < i; ++j)
            if (!Intersect(changed[i], changed[j]).IsEmpty())
                Fail("two changed rectangles overlap");
    }
    CheckStores(fm);
    CheckResistor(fm);
    CheckResultBox(fm);
    CheckKeyFocus(fm);
    if (fm.HoverIndex != hoverIndex)
        Fail("HoverIndex is " + std::to_string(fm.HoverIndex) + ", not " +
             std::to_string(hoverIndex));
}

void TWindowChecks::CheckSent(const TfmRes& fm, const std::vector<TRect>& changed,
                              TBitmap& screen) {
    const TBitmap& client = fm.Client();
    for (const TRect& r : changed)
        for (int y = r.Top; y < r.Bottom; ++y)
            std::copy(client.Row(y) + r.Left, client.Row(y) + r.Right, screen.Row(y) + r.Left);
    if (screen != client)
        Fail("the window changed where no changed rectangle says so");
}

void TWindowChecks::CheckKeys(const TfmRes& fm, const TFrame& frame, TKey key, TShift shift) {
    const bool ctrl = shift == TShift::Ctrl;
    const bool copy = ctrl && (key == TKey::C || key == TKey::Insert);
    const auto& copied = frame.Copied;
    if (copy != copied.has_value() || (copied && *copied != Line(fm.Resistor)))
        Fail("a key copied something other than the result line, or a copy nothing");
    if (frame.Close != (ctrl && (key == TKey::Q || key == TKey::W)))
        Fail("a key other than Ctrl+Q or Ctrl+W asked to close, or one of those did not");
}

// A shown focus rests on a row of a visible chart, with the hover index on that row, and
// the window marks it with a ring of black and white pixels just inside the swatch.
void TWindowChecks::CheckKeyFocus(const TfmRes& fm) const {
    if (fm.KeyFocusState != TFocusState::Shown)
        return;
    const TChartRow f = fm.KeyFocus;
    const TImage* charts[] = {&fm.Image2, &fm.Image3, &fm.Image4, &fm.Image5, &fm.Image6};
    if (f.Position < 1 || f.Position > 5 || f.Row < 0 || f.Row >= ColorCount ||
        !charts[f.Position - 1]->Visible())
        Fail("the keyboard focus is off the visible charts");
    if (fm.HoverIndex != f.Row)
        Fail("the hover index is not the focused row");
    const TRect chart = charts[f.Position - 1]->BoundsRect();
    const TRect ring{chart.Left + 1, chart.Top + 15 * f.Row, chart.Right - 1,
                     chart.Top + 15 * f.Row + 14};
    for (int y = ring.Top; y < ring.Bottom; ++y)
        for (int x = ring.Left; x < ring.Right; ++x) {
            const bool edge =
                x == ring.Left || x == ring.Right - 1 || y == ring.Top || y == ring.Bottom - 1;
            if (edge && fm.Client().Pixel(x, y) != ((x + y) % 2 ? clWhite : clBlack))
                Fail("the focused swatch is not marked");
        }
}

void TWindowChecks::CheckStores(const TfmRes& fm) const {
    const struct {
        const TImage& store;
        const TBitmap& pristine;
        const char* name;
    } stores[] = {
        {fm.Image13, buttons_[true][false], "Image13"},
        {fm.Image14, buttons_[true][true], "Image14"},
        {fm.Image15, buttons_[false][false], "Image15"},
        {fm.Image16, buttons_[false][true], "Image16"},
        {fm.Image17, resistor_[true], "Image17"},
        {fm.Image18, resistor_[false], "Image18"},
    };
    for (const auto& s : stores) {
        if (s.store.Picture() != s.pristine)
            Fail(std::string("store ") + s.name + " changed");
        if (s.store.Visible())
            Fail(std::string("store ") + s.name + " is visible");
    }
}

// The resistor picture is the pristine one of its layout with every band strip in the
// colour that the state holds for that band, and the window shows it.
void TWindowChecks::CheckResistor(const TfmRes& fm) const {
    const TResistor& r = fm.Resistor;
    if (fm.Image5.Visible() == r.FourBandMode)
        Fail("the multiplier chart's visibility does not match the layout");
    TBitmap expected = resistor_[r.FourBandMode];
    for (int position = 1; position <= 5; ++position) {
        const auto role = RoleOfPosition(position, LayoutOf(r));
        if (!role)
            continue;
        const auto index = HeldIndex(r, position, *role);
        if (!index)
            Fail("the state holds no colour for band " + std::to_string(position));
        TCanvas canvas(expected);
        canvas.Brush.Color = ColorOf(bandColor_[*index]);
        canvas.FillRect(BandStrip[position - 1]);
    }
    if (fm.Image1.Picture() != expected)
        Fail("the resistor picture does not show the bands the state holds");
    if (!Shows(fm, fm.Image1.BoundsRect(), expected))
        Fail("the window does not show the resistor picture");
}

void TWindowChecks::CheckResultBox(const TfmRes& fm) {
    const std::string line = Line(fm.Resistor);
    if (!Shows(fm, fm.Image12.BoundsRect(), ResultBox(line)))
        Fail("the result box does not show \"" + line + "\"");
}

// A result box drawn the way the window draws its own: frame, then the line at (10, 4).
const TBitmap& TWindowChecks::ResultBox(const std::string& line) {
    auto [it, fresh] = resultBoxes_.try_emplace(line, 117, 21);
    if (fresh) {
        TCanvas canvas(it->second);
        canvas.Rectangle(0, 0, 117, 21);
        canvas.TextOut(10, 4, line);
    }
    return it->second;
}
