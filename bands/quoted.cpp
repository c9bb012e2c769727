#include "bands/quoted.h"

std::string Quoted(std::string_view text, std::size_t limit) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out(1, '"');
    for (unsigned char c : text.substr(0, limit)) {
        if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (text.size() > limit)
        out += "...";
    return out;
}
