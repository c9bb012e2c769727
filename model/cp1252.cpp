#include "model/cp1252.h"

#include "model/utf8.h"

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is ISO 8859-1, equal to Unicode.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

bool InHighRange(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F;
}

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return InHighRange(byte) ? kHigh[byte - 0x80] : char32_t{byte};
}

std::string Utf8FromCp1252(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        AppendUtf8(out, Cp1252ToUnicode(c));
    return out;
}

std::string Latin1FromCp1252(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        out += InHighRange(c) ? '?' : static_cast<char>(c);
    return out;
}
