// Text on a canvas: the opaque cell and its size, anti-aliased ink in the font colour,
// clipping at the bitmap's edges, and measuring.
#include "gui/canvas.h"
#include "tests/support/picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr TColor kBackground = RGB(200, 230, 255); // what lies under the text cell

struct TDrawnTextCase {
    const char* name;
    std::string font;
    int size;
    std::string text;
};
void PrintTo(const TDrawnTextCase& c, std::ostream* os) {
    *os << c.name;
}

const TDrawnTextCase kTexts[] = {
    {"ResultLine", "MS Sans Serif", 8, "162K Ohm   \xB1 1%"},
    {"DivisionLabel", "MS Sans Serif", 8, "\xF7 100"},
    {"Banner", "Arial", 18, "Brenlow"},
    {"Notice", "Verdana", 9, "\xA9 Brenlow 2000-7"},
    // Glyphs that reach beyond their advance or above the ascent, at both ends.
    {"Overhangs", "DejaVu Sans", 18, "J\xC5_jf\xC9"},
    {"SpacesOnly", "DejaVu Sans", 8, "   "},
    {"ControlAndUndefinedBytes", "DejaVu Sans", 8, std::string("\x01\x81\x8D\x8F\x90\x9D\x00", 7)},
};

class TextCell : public ::testing::TestWithParam<TDrawnTextCase> {};

// The cell is filled with the brush, as wide as TextWidth and as high as TextHeight, and
// nothing outside it changes, whatever the glyphs' overhangs.
TEST_P(TextCell, IsTheMeasuredRectangleAndNothingElse) {
    const TDrawnTextCase& c = GetParam();
    TBitmap b(300, 60, kBackground);
    TCanvas canvas(b);
    canvas.Font.Name = c.font;
    canvas.Font.Size = c.size;
    const int w = canvas.TextWidth(c.text), h = canvas.TextHeight(c.text);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    const TRect cell{10, 4, 10 + w, 4 + h};
    canvas.TextOut(10, 4, c.text);
    EXPECT_EQ(canvas.TakeDamage(), cell);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            ASSERT_EQ(b.Pixel(x, y) == kBackground, !cell.Contains(x, y))
                << x << "," << y << " " << SavePicture(b, std::string("cell-") + c.name);
}

// Whether every s x s block of the bitmap inside r holds one colour.
bool BlocksAreUniform(const TBitmap& b, const TRect& r, int s) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (b.Pixel(x, y) != b.Pixel(x - x % s, y - y % s))
                return false;
    return true;
}

// At scale s the cell is the logical cell as s x s blocks, its size the text's measured at
// s times the font's pixels, over s; the glyphs are rasterised at that size, not enlarged.
TEST_P(TextCell, AtScaleIsTheLogicalCellInDevicePixels) {
    const TDrawnTextCase& c = GetParam();
    TBitmap one(1, 1);
    TCanvas unscaled(one);
    unscaled.Font.Name = c.font;
    unscaled.Font.Size = c.size;
    for (int s : {2, 3}) {
        TBitmap b(300, 60, kBackground, s);
        TCanvas canvas(b);
        canvas.Font.Name = c.font;
        canvas.Font.Size = c.size;
        const int w = canvas.TextWidth(c.text), h = canvas.TextHeight(c.text);
        // Hinting rounds each advance at its own size: no more than a pixel apart each.
        EXPECT_NEAR(w, unscaled.TextWidth(c.text), c.text.size()) << "scale " << s;
        EXPECT_NEAR(h, unscaled.TextHeight(c.text), 1) << "scale " << s;
        const TRect cell = Scaled({10, 4, 10 + w, 4 + h}, s);
        canvas.TextOut(10, 4, c.text);
        EXPECT_EQ(canvas.TakeDamage(), cell) << "scale " << s;
        bool inked = false;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                ASSERT_EQ(b.Pixel(x, y) == kBackground, !cell.Contains(x, y))
                    << x << "," << y << " " << SavePicture(b, std::string("cell-") + c.name);
                inked = inked || (cell.Contains(x, y) && b.Pixel(x, y) != clWhite);
            }
        if (inked) {
            EXPECT_FALSE(BlocksAreUniform(b, cell, s)) << "enlarged glyphs at scale " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextCell, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct InkCase {
    const char* name;
    TColor brush, ink;
};
void PrintTo(const InkCase& c, std::ostream* os) {
    *os << c.name;
}

// Whether `p` is `ink` laid over `brush` with some coverage, rounded per channel.
bool IsBlendOf(TColor p, TColor brush, TColor ink) {
    for (int a = 0; a <= 255; ++a) {
        auto mix = [a](int u, int i) { return (u * (255 - a) + i * a + 127) / 255; };
        if (p == RGB(mix(GetRValue(brush), GetRValue(ink)), mix(GetGValue(brush), GetGValue(ink)),
                     mix(GetBValue(brush), GetBValue(ink))))
            return true;
    }
    return false;
}

class TextInk : public ::testing::TestWithParam<InkCase> {};

// Every pixel of the cell is the font colour blended over the brush; some are fully inked
// (stems), some partly (anti-aliased edges).
TEST_P(TextInk, IsTheFontColourBlendedOverTheBrush) {
    const InkCase& c = GetParam();
    TBitmap b(120, 30, kBackground);
    TCanvas canvas(b);
    canvas.Brush.Color = c.brush;
    canvas.Font.Color = c.ink;
    canvas.TextOut(0, 0, "Hl \xB1 0.05%");
    int full = 0, partial = 0;
    for (int y = 0; y < canvas.TextHeight("x"); ++y)
        for (int x = 0; x < canvas.TextWidth("Hl \xB1 0.05%"); ++x) {
            TColor p = b.Pixel(x, y);
            ASSERT_TRUE(IsBlendOf(p, c.brush, c.ink))
                << x << "," << y << " " << SavePicture(b, std::string("ink-") + c.name);
            full += p == c.ink;
            partial += p != c.ink && p != c.brush;
        }
    EXPECT_GT(full, 0);
    EXPECT_GT(partial, 0);
}

const InkCase kInks[] = {
    {"RedOnWhite", clWhite, clRed},
    {"NavyOnWhite", clWhite, clNavy},
    {"BlackOnWhite", clWhite, clBlack},
    {"WhiteOnBlack", clBlack, clWhite},
};

INSTANTIATE_TEST_SUITE_P(Colours, TextInk, ::testing::ValuesIn(kInks),
                         [](const auto& info) { return std::string(info.param.name); });

// A label drawn once on a large bitmap, and the same label drawn on a small one shifted so
// that it crosses the small bitmap's edges: the small one must show the same pixels.
struct ClipCase {
    const char* name;
    int x, y; // where the text's cell starts on the 40 x 12 bitmap
};
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class TextClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(TextClipping, ShowsThePartInsideTheBitmap) {
    const ClipCase& c = GetParam();
    const std::string text = "\xB1 0.25%";
    constexpr int kMargin = 100; // the small bitmap lies at (kMargin, kMargin) on the large one
    TBitmap large(240, 212, kBackground);
    TCanvas full(large);
    full.TextOut(kMargin + c.x, kMargin + c.y, text);

    TBitmap small(40, 12, kBackground);
    TCanvas clipped(small);
    clipped.TextOut(c.x, c.y, text);

    TBitmap expected(40, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x)
            expected.SetPixel(x, y, large.Pixel(kMargin + x, kMargin + y));
    EXPECT_TRUE(SamePicture(small, expected, std::string("clip-") + c.name));
    TRect cell{c.x, c.y, c.x + clipped.TextWidth(text), c.y + clipped.TextHeight(text)};
    EXPECT_EQ(clipped.TakeDamage(), Intersect(cell, small.Bounds()));
}

const ClipCase kClips[] = {
    {"Inside", 2, 0},       {"AcrossLeft", -9, 0},  {"AcrossTop", 2, -6},   {"AcrossRight", 25, 0},
    {"AcrossBottom", 2, 5}, {"AcrossAll", -20, -4}, {"BeyondRight", 40, 0}, {"AboveTop", 0, -80},
};

INSTANTIATE_TEST_SUITE_P(Edges, TextClipping, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextOut, ExtremeCoordinatesDrawNothing) {
    TBitmap b(20, 20, kBackground);
    TCanvas canvas(b);
    for (auto [x, y] : {std::pair{INT_MAX, 0},
                        {0, INT_MAX},
                        {INT_MIN, 0},
                        {0, INT_MIN},
                        {INT_MAX - 3, INT_MAX - 3}})
        canvas.TextOut(x, y, "\xB1 5%");
    EXPECT_EQ(b, TBitmap(20, 20, kBackground));
    EXPECT_EQ(canvas.TakeDamage(), TRect{});
}

// Digit labels are drawn over each other without clearing: each new cell must hide the
// digit before it completely.
TEST(TextOut, ADigitDrawnOverAnotherHidesIt) {
    for (char before = '0'; before <= '9'; ++before)
        for (char after = '0'; after <= '9'; ++after) {
            TBitmap over(30, 20), alone(30, 20);
            TCanvas a(over), b(alone);
            a.Font.Color = b.Font.Color = clRed;
            a.TextOut(5, 3, std::string(1, before));
            a.TextOut(5, 3, std::string(1, after));
            b.TextOut(5, 3, std::string(1, after));
            ASSERT_TRUE(SamePicture(over, alone, std::string("over-") + before + after));
        }
}

TEST(TextOut, EmptyTextDrawsNothing) {
    TBitmap b(20, 20, kBackground);
    TCanvas canvas(b);
    canvas.TextOut(2, 2, "");
    EXPECT_EQ(b, TBitmap(20, 20, kBackground));
    EXPECT_EQ(canvas.TakeDamage(), TRect{});
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

// Widths are whole-pixel advances added up, with no kerning between pairs.
TEST(TextWidth, IsTheSumOfTheCharactersWidths) {
    TBitmap b(1, 1);
    TCanvas canvas(b);
    for (const char* pair : {"AV", "To", "1%", "\xB1 ", "ff", "W."}) {
        const std::string text = pair;
        EXPECT_EQ(canvas.TextWidth(text),
                  canvas.TextWidth(text.substr(0, 1)) + canvas.TextWidth(text.substr(1)))
            << text;
    }
}

// Two sizes of one face render glyphs in turn: each must come out at its own size.
TEST(TextWidth, SizesOfOneFaceDoNotMix) {
    TBitmap b(1, 1);
    TCanvas small(b), large(b);
    small.Font.Size = 9;
    large.Font.Size = 18;
    for (int c = 0x21; c <= 0xFF; ++c) {
        if (c >= 0x7F && c <= 0xA0)
            continue; // controls and the no-break space
        const std::string text(1, static_cast<char>(c));
        int w9 = small.TextWidth(text), w18 = large.TextWidth(text);
        EXPECT_GE(w18, 2 * w9 - 2) << "byte " << c;
        EXPECT_LE(w18, 2 * w9 + 2) << "byte " << c;
    }
    EXPECT_GT(large.TextHeight("x"), small.TextHeight("x") * 3 / 2);
}

TEST(TextHeight, IsTheSameForEveryText) {
    TBitmap b(1, 1);
    TCanvas canvas(b);
    for (const char* text : {"", ".", "g", "\xC5", "Hg\xC9_"})
        EXPECT_EQ(canvas.TextHeight(text), canvas.TextHeight("x")) << text;
}

} // namespace
