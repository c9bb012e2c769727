#include "gui/text/expectedanswers.h"

#include <algorithm>

namespace {

struct TExpecting {
    TFontExpectation Expectation;
    std::vector<std::pair<std::string, bool>> InstalledGiven;
};

TExpecting& Expecting() {
    static TExpecting expecting;
    return expecting;
}

const TExpectedFamily* Expected(const std::string& family) {
    const TFontExpectation& expectation = Expecting().Expectation;
    const auto found = std::find_if(expectation.begin(), expectation.end(),
                                    [&](const TExpectedFamily& e) { return e.Family == family; });
    return found == expectation.end() ? nullptr : &*found;
}

} // namespace

bool ExpectFonts(TFontExpectation expectation) {
    const auto changed = std::erase_if(
        expectation, [](const TExpectedFamily& e) { return StampOf(e.Face.Path) != e.Stamp; });
    Expecting().Expectation = std::move(expectation);
    return changed == 0;
}

std::optional<TFontFile> ExpectedFace(const std::string& family) {
    if (const TExpectedFamily* e = Expected(family))
        return e->Face;
    return std::nullopt;
}

std::optional<bool> ExpectedInstalled(const std::string& family) {
    const TExpectedFamily* e = Expected(family);
    if (!e)
        return std::nullopt;
    Expecting().InstalledGiven.emplace_back(family, e->Installed);
    return e->Installed;
}

std::vector<std::pair<std::string, bool>> StopExpectingFonts() {
    Expecting().Expectation.clear();
    return std::exchange(Expecting().InstalledGiven, {});
}
