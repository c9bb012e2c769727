#pragma once
// Stretches of a one-line text around an offset, in code points, as readers ask for them
// by boundary (GetTextAtOffset) or by granularity (GetStringAtOffset). Words are runs of
// anything but spaces; a sentence, a line and a paragraph are the whole text.
#include <cstdint>
#include <string_view>

struct TTextRange {
    int Start = 0;
    int End = 0;
    bool operator==(const TTextRange&) const = default;
};

// Boundary types: 0 character, 1 word start, 2 word end, 3 and 4 sentence, 5 and 6 line.
TTextRange RangeAtBoundary(std::string_view text, int offset, std::uint32_t boundary);
// Granularities: 0 character, 1 word, 2 sentence, 3 line, 4 paragraph.
TTextRange RangeAtGranularity(std::string_view text, int offset, std::uint32_t granularity);
// The range start..end (end -1: the end of the text) clipped to the text.
TTextRange Clipped(std::string_view text, int start, int end);
