#pragma once
// Every text the window can draw, with the font it is drawn in: for a host that cannot
// render fonts itself and takes glyphs rendered beforehand.
#include "gui/text/font.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

// The characters (Windows-1252 bytes) drawn in each family at each size in points, in
// every state of the window, in any year of the banner's century, with the banner in the
// face that `installed` makes it choose.
using TCharactersByFont = std::map<std::pair<std::string, int>, std::set<unsigned char>>;
TCharactersByFont WindowCharacters(const std::function<bool(const std::string&)>& installed);
