#pragma once
// Colour names as people type them: the code's names in any case, the common other
// spellings, and the names close to a word that is none.
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Other spellings, each with the code's name it stands for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> OtherColorSpellings{{
    {"Violet", "Purple"},
    {"Gray", "Grey"},
}};

// The code colour (bands/codetable.h) of a name: "red", "RED", "Purple", "violet", "Grey",
// "gray", "pink".
std::optional<int> ColorIndexOfName(std::string_view name);

// The names, as spelled in the code or otherwise, nearest to a word that is no name, within
// a typing slip or two: "Brown" for "brwn", "Green" and "Grey" for "gren"; one spelling a
// colour; none when no name is that close.
std::vector<std::string_view> ColorNamesNear(std::string_view word);
