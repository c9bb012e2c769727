// The application icon: the 16-colour 32-pixel picture the window uses, and the same design
// drawn for every size a desktop installs.
#include "colors.h"
#include "icon.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The 16 standard colours of a 16-colour picture.
constexpr std::array<TColor, 16> StandardColors{
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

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

TEST(Icon, At32PixelsUsesOnlyTheSixteenStandardColours) {
    const TBitmap icon = DrawIcon(32);
    ASSERT_EQ(icon.Width(), 32);
    ASSERT_EQ(icon.Height(), 32);
    for (TColor c : Colors(icon))
        EXPECT_TRUE(IsStandard(c)) << std::hex << c;
}

// The body and its bands lie along the diagonal from the lower left to the upper right,
// the leads reach towards those corners, and the other two corners stay white.
TEST(Icon, At32PixelsLiesDiagonally) {
    const TBitmap icon = DrawIcon(32);
    int alongMin = 99, alongMax = -99;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (icon.Pixel(x, y) != Yellow)
                continue;
            EXPECT_LE(std::abs(x + y - 31), 10) << x << "," << y; // near the rising diagonal
            alongMin = std::min(alongMin, x - y);
            alongMax = std::max(alongMax, x - y);
        }
    EXPECT_LE(alongMin, -16);
    EXPECT_GE(alongMax, 16);
    EXPECT_EQ(icon.Pixel(2, 29), RGB(128, 128, 128));
    EXPECT_EQ(icon.Pixel(29, 2), RGB(128, 128, 128));
    EXPECT_TRUE(BlockIs(icon, {0, 5, 0, 5}, White));
    EXPECT_TRUE(BlockIs(icon, {26, 31, 26, 31}, White));
}

struct TDesignPoint {
    const char* What;
    double X, Y; // on the 32-pixel picture
    TColor Color;
    int MinSize; // narrow parts blur below this size
};

// Points on the axis of the resistor, which runs from (0, 32) to (32, 0).
const TDesignPoint DesignPoints[] = {
    {"body", 17.6, 14.4, Yellow, 16},
    {"first band", 9.8, 22.2, RGB(128, 0, 0), 32},
    {"second band", 12.9, 19.1, RGB(0, 0, 255), 32},
    {"third band", 15.6, 16.4, RGB(255, 0, 0), 32},
    {"last band", 22.1, 9.9, RGB(128, 128, 0), 32},
    {"lead", 27.0, 5.0, RGB(128, 128, 128), 16},
    {"background", 3.0, 3.0, White, 16},
    {"background", 28.0, 28.0, White, 16},
};

// Each size is drawn for itself, not blown up from 32 pixels, but from the same design.
TEST(Icon, EverySizeDrawsTheSameDesign) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const TBitmap icon = DrawIcon(size);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        for (const TDesignPoint& p : DesignPoints) {
            if (size < p.MinSize)
                continue;
            const int x = static_cast<int>(p.X * size / 32), y = static_cast<int>(p.Y * size / 32);
            EXPECT_EQ(Nearest(icon.Pixel(x, y)), p.Color) << p.What << " at size " << size;
        }
    }
}

// A blown-up 32-pixel picture would be uniform within every block of size / 32 pixels.
TEST(Icon, LargerSizesAreNotBlownUpPixels) {
    for (int size : {64, 128, 256}) {
        const TBitmap icon = DrawIcon(size);
        const int block = size / 32;
        bool uniform = true;
        for (int y = 0; y < size && uniform; ++y)
            for (int x = 0; x < size && uniform; ++x)
                uniform = icon.Pixel(x, y) == icon.Pixel(x / block * block, y / block * block);
        EXPECT_FALSE(uniform) << size;
    }
}

TEST(Icon, SizesBelowOneGiveAnEmptyPicture) {
    for (int size : {0, -1, -256})
        EXPECT_TRUE(DrawIcon(size).Empty()) << size;
}

} // namespace
