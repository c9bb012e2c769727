#pragma once
// The MIME types a photo is taken in, pasted or dropped, most wanted first: the picture
// itself, or the URI of its file (which file managers copy and drag).
#include <string>
#include <vector>

inline const std::vector<std::string> PhotoTypes{"image/png", "image/jpeg", "text/uri-list"};
inline constexpr const char* UriListType = "text/uri-list";
