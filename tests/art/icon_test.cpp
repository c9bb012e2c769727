// The application icon: the 16-colour 32-pixel picture the window uses, and the same design
// drawn for every size a desktop installs, each on a transparent background.
#include "art/iconart.h"
#include "tests/art/colors.h"
#include "tests/art/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const int EverySize[] = {16, 32, 48, 64, 128, 256};

// The 16 standard colours of a 16-colour picture.
constexpr std::array<TColor, 16> StandardColors{
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};
constexpr TColor LeadGrey = RGB(128, 128, 128);

bool IsStandard(TColor c) {
    return std::find(StandardColors.begin(), StandardColors.end(), c) != StandardColors.end();
}

// The standard colour nearest to c.
TColor Nearest(TColor c) {
    auto distance = [c](TColor s) {
        const int dr = GetRValue(c) - GetRValue(s), dg = GetGValue(c) - GetGValue(s),
                  db = GetBValue(c) - GetBValue(s);
        return dr * dr + dg * dg + db * db;
    };
    return *std::min_element(StandardColors.begin(), StandardColors.end(),
                             [&](TColor a, TColor b) { return distance(a) < distance(b); });
}

int AlphaAt(const TIcon& icon, int x, int y) {
    return icon.Alpha[static_cast<std::size_t>(y) * icon.Picture.Width() + x];
}

// Whether every pixel of the block has this alpha.
bool AlphaBlockIs(const TIcon& icon, const TBlock& b, int alpha) {
    for (int y = b.Top; y <= b.Bottom; ++y)
        for (int x = b.Left; x <= b.Right; ++x)
            if (AlphaAt(icon, x, y) != alpha)
                return false;
    return true;
}

TEST(Icon, EverySizeHasOneAlphaBytePerPixel) {
    for (int size : EverySize) {
        const TIcon icon = DrawIcon(size);
        ASSERT_EQ(icon.Picture.Width(), size);
        ASSERT_EQ(icon.Picture.Height(), size);
        EXPECT_EQ(icon.Alpha.size(), static_cast<std::size_t>(size * size)) << size;
    }
}

// A 16-colour icon has a one-bit mask: each pixel is opaque or transparent.
TEST(Icon, At32PixelsUsesOnlyTheSixteenStandardColoursAndAOneBitMask) {
    const TIcon icon = DrawIcon(32);
    ASSERT_EQ(icon.Picture.Width(), 32);
    ASSERT_EQ(icon.Picture.Height(), 32);
    for (TColor c : Colors(icon.Picture))
        EXPECT_TRUE(IsStandard(c)) << std::hex << c;
    for (std::uint8_t a : icon.Alpha)
        EXPECT_TRUE(a == 0 || a == 255) << int{a};
}

// The body and its bands lie along the diagonal from the lower left to the upper right,
// the leads reach towards those corners, and the other two corners stay transparent (and
// white for whatever ignores the alpha).
TEST(Icon, At32PixelsLiesDiagonally) {
    const TIcon icon = DrawIcon(32);
    const TBitmap& picture = icon.Picture;
    int alongMin = 99, alongMax = -99;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (picture.Pixel(x, y) != Yellow)
                continue;
            EXPECT_LE(std::abs(x + y - 31), 10) << x << "," << y; // near the rising diagonal
            EXPECT_EQ(AlphaAt(icon, x, y), 255) << x << "," << y;
            alongMin = std::min(alongMin, x - y);
            alongMax = std::max(alongMax, x - y);
        }
    EXPECT_LE(alongMin, -16);
    EXPECT_GE(alongMax, 16);
    EXPECT_EQ(picture.Pixel(2, 29), LeadGrey);
    EXPECT_EQ(picture.Pixel(29, 2), LeadGrey);
    EXPECT_EQ(AlphaAt(icon, 2, 29), 255);
    EXPECT_EQ(AlphaAt(icon, 29, 2), 255);
    for (const TBlock& corner : {TBlock{0, 5, 0, 5}, TBlock{26, 31, 26, 31}}) {
        EXPECT_TRUE(BlockIs(picture, corner, White));
        EXPECT_TRUE(AlphaBlockIs(icon, corner, 0));
    }
}

// At every size the corners away from the leads are transparent through and through.
TEST(Icon, EverySizeHasTransparentCorners) {
    for (int size : EverySize) {
        const TIcon icon = DrawIcon(size);
        const int last = size - 1, reach = size * 5 / 32;
        EXPECT_TRUE(AlphaBlockIs(icon, {0, reach, 0, reach}, 0)) << size;
        EXPECT_TRUE(AlphaBlockIs(icon, {last - reach, last, last - reach, last}, 0)) << size;
    }
}

struct TDesignPoint {
    const char* What;
    double X, Y;  // on the 32-pixel picture
    TColor Color; // of no meaning where the point is transparent
    int MinSize;  // narrow parts blur below this size
    int MinAlpha, MaxAlpha;
};

// Points on the axis of the resistor, which runs from (0, 32) to (32, 0), and off it.
const TDesignPoint DesignPoints[] = {
    {"body", 17.6, 14.4, Yellow, 16, 255, 255},
    {"first band", 9.8, 22.2, RGB(128, 0, 0), 32, 255, 255},
    {"second band", 12.9, 19.1, RGB(0, 0, 255), 32, 255, 255},
    {"third band", 15.6, 16.4, RGB(255, 0, 0), 32, 255, 255},
    {"last band", 22.1, 9.9, RGB(128, 128, 0), 32, 255, 255},
    {"lead", 27.0, 5.0, LeadGrey, 32, 255, 255},
    {"lead, thinner than a pixel at 16", 27.0, 5.0, LeadGrey, 16, 1, 255},
    {"background", 3.0, 3.0, White, 16, 0, 0},
    {"background", 28.0, 28.0, White, 16, 0, 0},
};

// Each size is drawn for itself, not blown up from 32 pixels, but from the same design.
TEST(Icon, EverySizeDrawsTheSameDesign) {
    for (int size : EverySize) {
        const TIcon icon = DrawIcon(size);
        for (const TDesignPoint& p : DesignPoints) {
            if (size < p.MinSize)
                continue;
            SCOPED_TRACE(std::string(p.What) + " at size " + std::to_string(size));
            const int x = static_cast<int>(p.X * size / 32), y = static_cast<int>(p.Y * size / 32);
            EXPECT_GE(AlphaAt(icon, x, y), p.MinAlpha);
            EXPECT_LE(AlphaAt(icon, x, y), p.MaxAlpha);
            if (p.MaxAlpha > 0) {
                EXPECT_EQ(Nearest(icon.Picture.Pixel(x, y)), p.Color);
            }
        }
    }
}

// Where a lead passes over the background alone, the anti-aliased sizes keep its edge
// pixels the lead's own grey and let the alpha carry the coverage: composed onto a dark
// desktop no pale fringe shows.
TEST(Icon, AntiAliasedEdgesKeepTheirOwnColour) {
    for (int size : {16, 48, 64, 128, 256}) {
        const TIcon icon = DrawIcon(size);
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // How far the pixel lies from the centre along the resistor's axis, in units
                // of the 32-pixel picture; the body ends at 14.
                const double along = (x - y) * 32.0 / size / std::sqrt(2.0);
                if (std::abs(along) < 16 || AlphaAt(icon, x, y) == 0)
                    continue; // the body, or the background
                EXPECT_EQ(icon.Picture.Pixel(x, y), LeadGrey) << x << "," << y << " of " << size;
                partial += AlphaAt(icon, x, y) < 255;
            }
        EXPECT_GT(partial, 0) << size;
    }
}

// The alpha is the share of each pixel that the design covers, so the share of the square
// covered in all is the same at every size.
TEST(Icon, EverySizeCoversTheSameShareOfItsSquare) {
    auto share = [](int size) {
        const TIcon icon = DrawIcon(size);
        double covered = 0;
        for (std::uint8_t a : icon.Alpha)
            covered += a / 255.0;
        return covered / (size * size);
    };
    const double reference = share(256);
    EXPECT_GT(reference, 0.2);
    EXPECT_LT(reference, 0.35);
    for (int size : EverySize)
        EXPECT_NEAR(share(size), reference, reference * 0.05) << size;
}

// A blown-up 32-pixel picture would be uniform within every block of size / 32 pixels.
TEST(Icon, LargerSizesAreNotBlownUpPixels) {
    for (int size : {64, 128, 256}) {
        const TBitmap picture = DrawIcon(size).Picture;
        const int block = size / 32;
        bool uniform = true;
        for (int y = 0; y < size && uniform; ++y)
            for (int x = 0; x < size && uniform; ++x)
                uniform =
                    picture.Pixel(x, y) == picture.Pixel(x / block * block, y / block * block);
        EXPECT_FALSE(uniform) << size;
    }
}

TEST(Icon, SizesBelowOneGiveAnEmptyIcon) {
    for (int size : {0, -1, -256}) {
        const TIcon icon = DrawIcon(size);
        EXPECT_TRUE(icon.Picture.Empty()) << size;
        EXPECT_TRUE(icon.Alpha.empty()) << size;
    }
}

} // namespace
