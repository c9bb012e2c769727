#pragma once
// The user's own text inside an error line.
#include <string>
#include <string_view>

// The text between double quotes, the characters that start in its first `limit` bytes
// (then "..." when more follows), each written so that no two texts read alike: printable
// UTF-8 as it is, a backslash and a double quote after a backslash, and every other byte,
// of a control character or of no valid UTF-8, as \xNN. The line stays one line, and
// nothing reaches the terminal that it would take for a command or a turn of direction.
std::string Quoted(std::string_view text, std::size_t limit = 64);
