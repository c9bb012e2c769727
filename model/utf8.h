#pragma once
// UTF-8, the encoding other programs read text in.
#include <string>

// Appends code point u (at most 0x10FFFF) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t u);
