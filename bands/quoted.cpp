#include "bands/quoted.h"

namespace {

// The length of the UTF-8 sequence at the start of `text` when it is one valid character
// that prints, without controls of the C1 range and without the characters that turn or
// break the line; 0 otherwise.
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F)
        return 1;
    std::size_t length = 0;
    char32_t u = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        u = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        u = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        u = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        u = u << 6 | (byte(i) & 0x3Fu);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = u >= least[length] && u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF);
    const bool control = u < 0xA0 || u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) ||
                         (u >= 0x2066 && u <= 0x2069);
    return valid && !control ? length : 0;
}

} // namespace

std::string Quoted(std::string_view text, std::size_t limit) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out(1, '"');
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const std::size_t length = PrintableLength(text.substr(i));
        if (length == 0) {
            const auto c = static_cast<unsigned char>(text[i++]);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            continue;
        }
        if (text[i] == '\\' || text[i] == '"')
            out += '\\';
        out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
    if (i < text.size())
        out += "...";
    return out;
}
