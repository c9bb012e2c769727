#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

TTempFolder::TTempFolder() {
    std::string pattern = ::testing::TempDir() + "ohmerly-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    folder_ = name.data();
}

TTempFolder::~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
