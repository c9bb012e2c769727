#pragma once
// A photo file for the tests that hand one to the real window.
#include <string>

// Writes a part of 1K at 5 % on a noisy ground into the process's own temp folder, as a
// PNG of a few megabytes, so that a clipboard or a drag hands it over in pieces; its path.
std::string PartFile();

// The whole content of the file at `path`.
std::string BytesOf(const std::string& path);
