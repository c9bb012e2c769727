#pragma once
// Where a text floor (floor_text.cpp) finds the face file that it draws its line with.
#include <string>

// The file of the face for `name`; empty if there is none.
std::string FloorFaceFile(const char* name);
