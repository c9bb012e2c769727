#pragma once
// The program run on a command line's words, split at blanks.
#include "bands/run.h"

#include <sstream>
#include <string>
#include <vector>

inline TRunResult RunLine(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string w; words >> w;)
        args.push_back(w);
    return RunBands({args.begin(), args.end()});
}
