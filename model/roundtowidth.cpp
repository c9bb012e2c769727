// The last text step of a resistance text: the cut to width, rounding half up.
#include "formatresistance.h"

#include <algorithm>

namespace {

// Adds one at character p of the digit text t, carrying to the left over the point; a
// carry out of the first character becomes a new leading "1".
void AddOneAt(std::string& t, std::ptrdiff_t p) {
    for (; p >= 0; --p) {
        if (t[p] == '.')
            continue;
        if (t[p] != '9') {
            ++t[p];
            return;
        }
        t[p] = '0';
    }
    t.insert(0, 1, '1');
}

} // namespace

std::string RoundToWidth(std::string t, int count) {
    const std::size_t integerLength = std::min(t.find('.'), t.size());
    const std::size_t keep =
        std::max(static_cast<std::size_t>(std::max(count, 0)) + 1, integerLength);
    if (t.size() <= keep)
        return t;
    const bool roundUp = t[keep] >= '5';
    t.resize(keep);
    if (roundUp)
        AddOneAt(t, static_cast<std::ptrdiff_t>(keep) - 1);
    t.resize(keep);
    if (t.back() == '.')
        t.pop_back();
    return t;
}
