#pragma once
// A form's tree as JSON, for the page that mirrors it as elements a browser's screen reader
// reads (gui/web/page/mirror.js).
#include "gui/accessible.h"

#include <string>

// The node and its children: {"c": control, "i": item, "r": role, "n": name, "d":
// description, "s": state bits (TState), "k": clickable (0 or 1), "b": [left, top, right,
// bottom], "ch": [children]}. Texts in UTF-8.
std::string TreeJson(const TAccessibleNode& node);
