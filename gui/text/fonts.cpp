#include "gui/text/fonts.h"

#include "gui/text/fontconfig.h"
#include "gui/text/fontmatch.h"

void PrepareFonts() {
    FontConfig();
}

bool IsFontInstalled(const std::string& family) {
    return IsFamilyInstalled(FontConfig(), family);
}
