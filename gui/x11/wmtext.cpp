#include "wmtext.h"

namespace {

// Windows-1252's bytes 0x80 to 0x9F; the others are ISO 8859-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InHighRange(unsigned char c) {
    return c >= 0x80 && c < 0xA0;
}

void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | u >> 6);
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | u >> 12);
        out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace

std::string Latin1FromCp1252(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        out += InHighRange(c) ? '?' : static_cast<char>(c);
    return out;
}

std::string Utf8FromCp1252(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        AppendUtf8(out, InHighRange(c) ? Cp1252High[c - 0x80] : c);
    return out;
}
