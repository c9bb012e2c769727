#pragma once
// --photo FILE: the bands read from a photo, and then what the program prints for them.
#include "bands/run.h"

#include <string_view>

// What is printed for the reading: how sure, the decoding of the colours read as RunBands
// gives it for those colours, and any close alternatives. Status 3 when the reader is not
// sure; 2 when the file is no picture it reads.
TRunResult PhotoRead(std::string_view path, bool json);
