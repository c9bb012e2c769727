#pragma once
// A file dropped on the window: the drag-and-drop protocols name it by a URI in a
// text/uri-list.
#include <optional>
#include <string>
#include <string_view>

// The local path that the first URI of a text/uri-list names; none when it is not a
// file: URI of this machine.
std::optional<std::string> LocalPathOf(std::string_view uriList);

// The bytes of the file; none when it cannot be read, and then `why` says why in a few
// words.
std::optional<std::string> ReadDroppedFile(const std::string& path, std::string& why);
