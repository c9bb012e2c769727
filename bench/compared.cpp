#include "bench/compared.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

std::vector<std::string>& Paths() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

const std::vector<std::string>& Compared() {
    return Paths();
}

// Google Benchmark's main, after taking --compare out of the arguments.
int main(int argc, char** argv) {
    const std::string flag = "--compare=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(flag, 0) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        std::istringstream paths(arg.substr(flag.size()));
        for (std::string path; std::getline(paths, path, ',');)
            if (!path.empty())
                Paths().push_back(path);
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
