#pragma once
// Which installed face a family name stands for, asked of a font configuration.
#include "gui/text/fontfile.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

// The installed face closest to a regular face of `family`, as fontconfig matches it.
std::optional<TFontFile> BestFontFileFor(FcConfig* config, const std::string& family);

// Every installed font, the closest to a regular face of `family` first, as fontconfig
// ranks them; empty when no font is installed at all.
std::vector<TFontFile> FontFilesFor(FcConfig* config, const std::string& family);

// Whether a family of exactly this name is installed, asked of the list of fonts.
bool IsFamilyInstalled(FcConfig* config, const std::string& family);
