#pragma once
#include <cstdint>

// A pixel colour as the X server's 24-bit TrueColor visual stores it: 0x00RRGGBB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor{r} << 16 | TColor{g} << 8 | TColor{b};
}
constexpr std::uint8_t GetRValue(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor c) {
    return c & 0xFF;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clWindowText = clBlack;
