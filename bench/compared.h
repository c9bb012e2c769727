#pragma once
// The start-up benches' --compare=PATH[,PATH...]: other builds of the program to measure in
// the same rounds. compared.cpp holds their main, which takes the flag out of the arguments
// before Google Benchmark reads them.
#include <string>
#include <vector>

// The paths given, in order; empty without the flag.
const std::vector<std::string>& Compared();
