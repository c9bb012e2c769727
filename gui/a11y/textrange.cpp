#include "gui/a11y/textrange.h"

#include <algorithm>

namespace {

bool IsSpace(std::string_view text, int i) {
    return text[static_cast<std::size_t>(i)] == ' ';
}

int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

// The word at or before `offset`: its first code point and the one past its last.
TTextRange WordAt(std::string_view text, int offset) {
    int start = std::clamp(offset, 0, Size(text));
    while (start > 0 && (start == Size(text) || IsSpace(text, start)))
        --start;
    while (start > 0 && !IsSpace(text, start - 1))
        --start;
    int end = start;
    while (end < Size(text) && !IsSpace(text, end))
        ++end;
    return {start, end};
}

} // namespace

TTextRange Clipped(std::string_view text, int start, int end) {
    if (end < 0 || end > Size(text))
        end = Size(text);
    start = std::clamp(start, 0, end);
    return {start, end};
}

TTextRange RangeAtBoundary(std::string_view text, int offset, std::uint32_t boundary) {
    if (offset < 0 || offset > Size(text))
        return {};
    switch (boundary) {
    case 0:
        return Clipped(text, offset, offset + 1);
    case 1: { // from the start of the word to the start of the next
        TTextRange r = WordAt(text, offset);
        while (r.End < Size(text) && IsSpace(text, r.End))
            ++r.End;
        return r;
    }
    case 2: { // from the end of the word before to the end of this one
        TTextRange r = WordAt(text, offset);
        while (r.Start > 0 && IsSpace(text, r.Start - 1))
            --r.Start;
        return r;
    }
    default:
        return {0, Size(text)};
    }
}

TTextRange RangeAtGranularity(std::string_view text, int offset, std::uint32_t granularity) {
    if (offset < 0 || offset > Size(text))
        return {};
    switch (granularity) {
    case 0:
        return Clipped(text, offset, offset + 1);
    case 1:
        return WordAt(text, offset);
    default:
        return {0, Size(text)};
    }
}
