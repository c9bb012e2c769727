#pragma once
// Loading the photo reader, which lives in a module of its own.
#include "bands/photo/sight.h"

#include <string>
#include <variant>

// The reader's entry point, or why it cannot be loaded.
std::variant<TReadPhoto, std::string> LoadPhotoReader();
