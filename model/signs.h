#pragma once
// The two signs outside ASCII that the program's texts use, as Windows-1252 bytes.

constexpr char PlusMinusSign = '\xB1';
constexpr char DivisionSign = '\xF7';
