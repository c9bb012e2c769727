// PNG files of bitmaps and icons: what is written reads back pixel for pixel, and bad files
// read as nothing instead of failing.
#include "gui/png.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string TempPath(const std::string& name) {
    return ProcessTempFolder().Path(name);
}

std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Every pixel differs, and red, green and blue differ within each pixel, so a swapped
// channel, row or column shows.
TBitmap Gradient() {
    TBitmap b(7, 3);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, RGB(x * 30, y * 80 + 5, 250 - x - y));
    return b;
}

// The gradient with an alpha that differs in every pixel, from transparent (whose colour
// must survive too) through partly covered to opaque.
TIcon GradientIcon() {
    TIcon icon{Gradient(), {}};
    for (int i = 0; i < 21; ++i)
        icon.Alpha.push_back(static_cast<std::uint8_t>(i * 255 / 20));
    return icon;
}

TEST(Png, WhatIsWrittenReadsBackExactly) {
    std::string path = TempPath("gradient.png");
    ASSERT_TRUE(WritePng(Gradient(), path));
    std::optional<TBitmap> read = ReadPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Gradient());
}

TEST(Png, AnIconReadsBackWithItsAlphaAndUnblendedColours) {
    std::string path = TempPath("gradient-icon.png");
    ASSERT_TRUE(WritePng(GradientIcon(), path));
    std::optional<TIcon> read = ReadIconPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Picture, Gradient());
    EXPECT_EQ(read->Alpha, GradientIcon().Alpha);
}

TEST(Png, AFileWithoutAlphaReadsAsAnOpaqueIcon) {
    std::string path = TempPath("gradient-opaque.png");
    ASSERT_TRUE(WritePng(Gradient(), path));
    std::optional<TIcon> read = ReadIconPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Picture, Gradient());
    EXPECT_EQ(read->Alpha, std::vector<std::uint8_t>(21, 255));
}

// A 2 x 1 RGBA file: opaque red, then fully transparent black.
std::string RedThenTransparent() {
    return WriteBytes("alpha.png",
                      {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                       0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                       0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                       0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                       0x44, 0x0c, 0x0c, 0x00, 0x0c, 0xfc, 0x01, 0xff, 0x5c, 0xfd, 0x14, 0x95,
                       0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82});
}

TEST(Png, TransparencyIsComposedOntoWhite) {
    std::optional<TBitmap> read = ReadPng(RedThenTransparent());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pixel(0, 0), clRed);
    EXPECT_EQ(read->Pixel(1, 0), clWhite);
}

TEST(Png, AnIconKeepsTheFilesTransparencyAndColours) {
    std::optional<TIcon> icon = ReadIconPng(RedThenTransparent());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Picture.Pixel(0, 0), clRed);
    EXPECT_EQ(icon->Picture.Pixel(1, 0), clBlack);
    EXPECT_EQ(icon->Alpha, (std::vector<std::uint8_t>{255, 0}));
}

TEST(Png, BadFilesReadAsNothing) {
    std::string truncated = TempPath("truncated.png");
    ASSERT_TRUE(WritePng(Gradient(), truncated));
    std::vector<std::uint8_t> head(40);
    std::ifstream(truncated, std::ios::binary).read(reinterpret_cast<char*>(head.data()), 40);
    truncated = WriteBytes("truncated.png", head);

    const std::string paths[] = {
        TempPath("missing.png"),
        WriteBytes("notpng.png", {'h', 'e', 'l', 'l', 'o'}),
        truncated,
        // A header claiming 100000 x 100000 pixels: refused before any allocation.
        WriteBytes("huge.png",
                   {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                    0x49, 0x48, 0x44, 0x52, 0x00, 0x01, 0x86, 0xa0, 0x00, 0x01, 0x86, 0xa0,
                    0x08, 0x02, 0x00, 0x00, 0x00, 0x27, 0x30, 0x9c, 0x9f, 0x00, 0x00, 0x00,
                    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82}),
    };
    for (const std::string& path : paths) {
        EXPECT_FALSE(ReadPng(path)) << path;
        EXPECT_FALSE(ReadIconPng(path)) << path;
    }
}

TEST(Png, WritingFailsCleanly) {
    EXPECT_FALSE(WritePng(Gradient(), TempPath("no-such-dir/x.png")));
    EXPECT_FALSE(WritePng(TBitmap(), TempPath("empty.png")));

    TIcon shortAlpha = GradientIcon();
    shortAlpha.Alpha.pop_back();
    TIcon longAlpha = GradientIcon();
    longAlpha.Alpha.push_back(255);
    const TIcon refused[] = {TIcon{}, shortAlpha, longAlpha};
    for (const TIcon& icon : refused)
        EXPECT_FALSE(WritePng(icon, TempPath("refused-icon.png"))) << icon.Alpha.size();
    EXPECT_FALSE(WritePng(GradientIcon(), TempPath("no-such-dir/x.png")));
}

} // namespace
