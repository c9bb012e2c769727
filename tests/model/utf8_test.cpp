#include "model/utf8.h"

#include <gtest/gtest.h>

namespace {

// The last code point of each length and the first of the next, and the last of all.
TEST(Utf8, EachLengthAtItsEdges) {
    const struct {
        char32_t CodePoint;
        std::string Bytes;
    } kCases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xB1, "\xC2\xB1"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : kCases) {
        std::string out = "x";
        AppendUtf8(out, c.CodePoint);
        EXPECT_EQ(out, "x" + c.Bytes) << std::hex << static_cast<unsigned>(c.CodePoint);
    }
}

} // namespace
