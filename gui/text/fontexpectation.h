#pragma once
// What the font configuration answers for the families a program uses, recorded ahead of
// time, so that the program can draw its first text before the configuration has loaded.
#include "gui/text/fontfile.h"

#include <optional>
#include <string>
#include <vector>

// A file as it was when it was recorded: one rewritten or replaced since has, but for a
// rare coincidence, another size or modification time.
struct TFileStamp {
    long long Size = 0;
    long long ModifiedNs = 0; // since the epoch

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the regular file at `path` now; nothing if there is none or it is unreadable.
std::optional<TFileStamp> StampOf(const std::string& path);

// The configuration's answers for one family: whether a family of exactly that name is
// installed, and the face that its text is drawn with, whose file had Stamp.
struct TExpectedFamily {
    std::string Family;
    bool Installed = false;
    TFontFile Face;
    TFileStamp Stamp;
};

using TFontExpectation = std::vector<TExpectedFamily>;
