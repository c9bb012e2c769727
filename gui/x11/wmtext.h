#pragma once
#include <string>
#include <string_view>

// The program's texts are Windows-1252; window managers read a caption either as ICCCM's
// STRING (ISO 8859-1) or as EWMH's UTF8_STRING.

// Characters that ISO 8859-1 lacks (Windows-1252's bytes 0x80 to 0x9F) become '?'.
std::string Latin1FromCp1252(std::string_view text);
// Bytes that Windows-1252 leaves undefined become the C1 controls of the same value, as
// Windows decodes them.
std::string Utf8FromCp1252(std::string_view text);
