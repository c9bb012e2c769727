#include "bands/colornames.h"

#include "bands/codetable.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<int> IndexOfCodeName(std::string_view name) {
    for (int i = 0; i < CodeColorCount; ++i)
        if (EqualsIgnoringCase(CodeColorName(i), name))
            return i;
    return std::nullopt;
}

// The edits, ignoring case, that turn one word into the other: a letter left out, added,
// changed, or two neighbours swapped.
std::size_t Slips(std::string_view a, std::string_view b) {
    // The slips between the first i letters of a and the first j of b, for the rows i - 2,
    // i - 1 and i.
    std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::swap(before, last);
        std::swap(last, row);
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
                Lower(a[i - 2]) == Lower(b[j - 1]))
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
    }
    return row[b.size()];
}

// Words that differ from every name in more than this are no slip: one for short words, two
// from five letters on.
std::size_t SlipsAllowed(std::string_view word) {
    return word.size() < 5 ? 1 : 2;
}

} // namespace

std::optional<int> ColorIndexOfName(std::string_view name) {
    for (auto [other, code] : OtherColorSpellings)
        if (EqualsIgnoringCase(other, name))
            return IndexOfCodeName(code);
    return IndexOfCodeName(name);
}

std::vector<std::string_view> ColorNamesNear(std::string_view word) {
    std::vector<std::string_view> names;
    names.reserve(CodeColorCount + OtherColorSpellings.size());
    for (int i = 0; i < CodeColorCount; ++i)
        names.push_back(CodeColorName(i));
    for (auto [other, code] : OtherColorSpellings)
        names.push_back(other);
    std::size_t fewest = SlipsAllowed(word);
    std::vector<std::string_view> nearest;
    std::vector<int> colors;
    for (std::string_view name : names) {
        const std::size_t slips = Slips(word, name);
        if (slips > fewest)
            continue;
        if (slips < fewest) {
            nearest.clear();
            colors.clear();
            fewest = slips;
        }
        const int color = *ColorIndexOfName(name);
        if (std::ranges::find(colors, color) == colors.end()) {
            colors.push_back(color);
            nearest.push_back(name);
        }
    }
    return nearest;
}
