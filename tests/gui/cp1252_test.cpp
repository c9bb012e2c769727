// Windows-1252 bytes to Unicode code points.
#include "cp1252.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp1252, EveryByteHasItsCodePoint) {
    const std::pair<unsigned char, char32_t> cases[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, // ASCII as it is
        {0x80, 0x20AC}, {0x89, 0x2030}, {0x8C, 0x0152}, {0x99, 0x2122},
        {0x9F, 0x0178}, // the printable characters of 0x80 to 0x9F
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x9D, 0x009D}, // undefined: the C1 control of the same number
        {0xA0, 0x00A0}, {0xB1, 0x00B1}, {0xF7, 0x00F7}, {0xFF, 0x00FF}, // Latin-1 as it is
    };
    for (auto [byte, code] : cases)
        EXPECT_EQ(Cp1252ToUnicode(byte), code) << int{byte};
}

TEST(Cp1252, NoTwoBytesShareACodePoint) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b)
        EXPECT_TRUE(seen.insert(Cp1252ToUnicode(b)).second) << b;
}

} // namespace
