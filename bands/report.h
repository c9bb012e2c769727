#pragma once
// What the program prints: one fact a line, or the same facts as one JSON object. Texts are
// put together in Windows-1252, as the model's texts are, and written out as UTF-8.
#include "bands/direction.h"
#include "bands/encode.h"
#include "bands/smd.h"
#include "bands/valuetext.h"

#include <optional>
#include <string>
#include <vector>

// The report of a code whose bands as given or reversed read validly.
std::string DecodeText(const TDirectionCheck& check);
std::string DecodeJson(const TDirectionCheck& check);

// The report of a zero-ohm link's one band.
std::string ZeroOhmText();
std::string ZeroOhmJson();

// A marking and what it reads as: one reading, or two when it reads two ways.
struct TMarking {
    std::string Text; // as given
    std::vector<TMarkingReading> Readings;
};

// What a value argument gives: its band codes (none for 0, a zero-ohm link), its markings,
// and what the argument reads as when it is a marking too.
struct TValueFacts {
    TDecimal Value;
    TScaleLetter Letter;
    std::optional<TEncoding> Codes;
    std::vector<std::string> Markings;
    std::optional<TMarking> AsMarking;
};
std::string ValueText(const TValueFacts& facts);
std::string ValueJson(const TValueFacts& facts);

// The report of a marking that reads.
std::string MarkingText(const TMarking& marking);
std::string MarkingJson(const TMarking& marking);
