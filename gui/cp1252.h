#pragma once

// The Unicode code point of one byte of Windows-1252 text. Every byte has one: the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1
// control characters of the same number.
char32_t Cp1252ToUnicode(unsigned char byte);
