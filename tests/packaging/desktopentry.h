#pragma once
#include <filesystem>
#include <string>

// Where the menu entry lies below the root of an install.
inline const char* const kDesktopEntry = "usr/share/applications/ohmerly.desktop";

// The value of `key` in a desktop file (it has one group); empty when missing.
std::string DesktopKey(const std::filesystem::path& file, const std::string& key);
