// Every picture of the window converted to the pixel layouts of TrueColor visuals, and
// read back as a client of such a display reads it.
#include "gui/x11/pixelformat.h"

#include "art/picturelist.h"
#include "tests/support/picture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <string>

namespace {

struct TMaskLayout {
    const char* name;
    TX11PixelFormat format;
};

void PrintTo(const TMaskLayout& l, std::ostream* os) {
    *os << l.name;
}

const TMaskLayout Layouts[] = {
    {"Depth15", {0x7C00, 0x3E0, 0x1F, 15, 2}},
    {"Depth16", {0xF800, 0x7E0, 0x1F, 16, 2}},
    {"Depth24", {0xFF0000, 0xFF00, 0xFF, 24, 4}},
    {"Depth24Bgr", {0xFF, 0xFF00, 0xFF0000, 24, 4}},
    {"Depth24ThreeBytes", {0xFF0000, 0xFF00, 0xFF, 24, 3}},
    {"Depth30", {0x3FF00000, 0xFFC00, 0x3FF, 30, 4}},
};

// A channel of a pixel value scaled to 8 bits, to the nearest.
int EightBits(std::uint32_t pixel, std::uint32_t mask) {
    const std::uint32_t top = mask >> std::countr_zero(mask);
    return static_cast<int>(((pixel & mask) >> std::countr_zero(mask)) * 255 * 2 / top + 1) / 2;
}

// The pixel values of rows of `width` pixels, each of `bytes` bytes least significant first.
std::vector<std::uint32_t> Values(const std::vector<std::uint8_t>& bytes, int size) {
    std::vector<std::uint32_t> values;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        std::uint32_t v = 0;
        for (int b = 0; b < size; ++b)
            v |= std::uint32_t{bytes[at + b]} << (8 * b);
        values.push_back(v);
    }
    return values;
}

// The converted picture as such a display's client reads it back, in 8 bits a channel.
TBitmap ReadBack(const std::vector<std::uint32_t>& values, int width, int height,
                 const TX11PixelFormat& f) {
    TBitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y) * width + x];
            b.SetPixel(
                x, y,
                RGB(EightBits(v, f.RedMask), EightBits(v, f.GreenMask), EightBits(v, f.BlueMask)));
        }
    return b;
}

// How far a channel of `bits` bits may read back from the 8-bit value: half a step.
int Slack(std::uint32_t mask) {
    const int top = static_cast<int>(mask >> std::countr_zero(mask));
    return top >= 255 ? 0 : (255 + top) / (2 * top);
}

testing::AssertionResult WithinRounding(const TBitmap& back, const TBitmap& picture,
                                        const TX11PixelFormat& f) {
    if (Slack(f.RedMask) == 0 && Slack(f.GreenMask) == 0 && Slack(f.BlueMask) == 0)
        return SamePicture(back, picture);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor a = back.Pixel(x, y), e = picture.Pixel(x, y);
            if (std::abs(GetRValue(a) - GetRValue(e)) > Slack(f.RedMask) ||
                std::abs(GetGValue(a) - GetGValue(e)) > Slack(f.GreenMask) ||
                std::abs(GetBValue(a) - GetBValue(e)) > Slack(f.BlueMask))
                return testing::AssertionFailure()
                       << "at " << x << "," << y << " " << std::hex << a << " for " << e;
        }
    return testing::AssertionSuccess();
}

class PixelLayout : public testing::TestWithParam<TMaskLayout> {};

TEST_P(PixelLayout, EveryPictureReadsBackWithinTheRoundingOfItsChannels) {
    const TX11PixelFormat& f = GetParam().format;
    ASSERT_TRUE(IsConvertible(f));
    const TX11PixelConverter converter(f);
    const std::uint32_t outside = ~(f.RedMask | f.GreenMask | f.BlueMask);
    for (const TNamedPicture& p : WindowPictures()) {
        SCOPED_TRACE(std::string(p.Name));
        const TBitmap picture = p.Draw();
        const std::vector<std::uint32_t> values =
            Values(converter.Convert(picture, picture.Bounds()), f.BytesPerPixel);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(picture.Width()) * picture.Height());
        for (std::uint32_t v : values)
            ASSERT_EQ(v & outside, 0u) << "bits outside the channels";
        EXPECT_TRUE(
            WithinRounding(ReadBack(values, picture.Width(), picture.Height(), f), picture, f));
        EXPECT_EQ(converter.Pixel(picture.Pixel(0, 0)), values.front());
    }
}

// A changed rectangle is converted alone: the same pixels as in the whole picture.
TEST_P(PixelLayout, ARectangleHoldsThePixelsOfThatRectangleAlone) {
    const TX11PixelFormat& f = GetParam().format;
    const TX11PixelConverter converter(f);
    const TBitmap picture = WindowPictures().front().Draw();
    const TRect r{3, 2, picture.Width() - 5, picture.Height() - 1};
    const std::vector<std::uint32_t> whole =
        Values(converter.Convert(picture, picture.Bounds()), f.BytesPerPixel);
    const std::vector<std::uint32_t> part = Values(converter.Convert(picture, r), f.BytesPerPixel);
    ASSERT_EQ(part.size(), static_cast<std::size_t>(r.Width()) * r.Height());
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            ASSERT_EQ(part[static_cast<std::size_t>(y - r.Top) * r.Width() + (x - r.Left)],
                      whole[static_cast<std::size_t>(y) * picture.Width() + x])
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(, PixelLayout, testing::ValuesIn(Layouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelFormat, OnlyLayoutsWithSeparateRunsOfBitsThatFitAPixelAreConvertible) {
    const std::pair<TX11PixelFormat, bool> rows[] = {
        {BitmapFormat, true},
        {{0xF800, 0x7E0, 0x1F, 16, 2}, true},
        {{0, 0xFF00, 0xFF, 24, 4}, false},         // a channel without bits
        {{0xFF0000, 0xFF00, 0xF0F, 24, 4}, false}, // a channel in two runs
        {{0xFF0000, 0xFF80, 0xFF, 24, 4}, false},  // two channels share a bit
        {{0xFF0000, 0xFF00, 0xFF, 24, 2}, false},  // a pixel too small for its channels
        {{0xFF0000, 0xFF00, 0xFF, 24, 1}, false},
        {{0xFF0000, 0xFF00, 0xFF, 24, 8}, false},
    };
    for (const auto& [format, convertible] : rows)
        EXPECT_EQ(IsConvertible(format), convertible)
            << std::hex << format.RedMask << " " << format.GreenMask << " " << format.BlueMask
            << " in " << format.BytesPerPixel << " bytes";
}

// The path at depth 24 sends the bitmap's own pixels; the converter agrees with it.
TEST(PixelFormat, TheBitmapLayoutKeepsEveryColourAsItIs) {
    const TX11PixelConverter converter(BitmapFormat);
    for (TColor c : {clBlack, clWhite, clRed, clNavy, RGB(1, 2, 3), RGB(254, 128, 127)})
        EXPECT_EQ(converter.Pixel(c), c);
}

} // namespace
