#pragma once
// What a code is worth a word on: figures unusual at its tolerance, and a tolerance band
// that older charts, the window's among them, read otherwise. In Windows-1252.
#include "bands/bandcode.h"

#include <string>
#include <vector>

// The notes on a code's reading, one line each; none for most codes.
std::vector<std::string> CodeNotes(const TReading& reading);

// The same for a code written for a value, and a note where its bands read from the other
// end as a likelier code: whoever reads the part would take it for that.
std::vector<std::string> WrittenCodeNotes(const TReading& reading);
