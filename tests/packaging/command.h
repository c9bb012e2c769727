#pragma once
#include <string>

struct CommandResult {
    int status = -1;    // the exit status; -1 when the command did not exit normally
    std::string output; // what it wrote to standard output
};

// Runs `command` with /bin/sh and collects its standard output; append 2>&1 to collect
// standard error too.
CommandResult RunCommand(const std::string& command);

// `word` as one shell word, whatever characters it holds.
std::string ShellQuote(const std::string& word);
