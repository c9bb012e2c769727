#include "gui/text/fonts.h"

#include "gui/text/expectedanswers.h"
#include "gui/text/fontcache.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"

#include <algorithm>

bool IsFontInstalled(const std::string& family) {
    if (const auto expected = ExpectedInstalled(family))
        return *expected;
    return IsFamilyInstalled(FontConfig(), family);
}

bool EndFontExpectation() {
    FcConfig* config = FontConfig();
    const auto installedGiven = StopExpectingFonts();
    const bool facesDiffer = ForgetFacesUnlike(config);
    return facesDiffer ||
           std::any_of(installedGiven.begin(), installedGiven.end(), [&](const auto& given) {
               return IsFamilyInstalled(config, given.first) != given.second;
           });
}
