#pragma once
// The user's own text inside an error line.
#include <string>
#include <string_view>

// The text between double quotes, at most `limit` bytes of it (then "..."), with every byte
// that is not printable ASCII written as \xNN: the line stays one line, and no control
// character or invalid UTF-8 reaches the terminal.
std::string Quoted(std::string_view text, std::size_t limit = 64);
