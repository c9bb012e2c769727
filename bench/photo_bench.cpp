// The photo reader on a folder of photos named by their bands, first band first, then any
// number ("brown-black-red-100.jpg"): for each photo whether the command read its bands
// right, wrong or was unsure (the bands in the name compared with as many of the bands
// read, or of the best guess), and the whole command's wall time and peak memory, held to
// one core. Then the same figures for a plain decoding of four colours, whose start must
// not grow with the reader.
//
//   ohmerly_photo_bench [--program=PATH] [FOLDER]
//
// FOLDER defaults to the shared photos beside the project; without it, only the plain
// decoding is measured. --program measures another build of ohmerly-bands.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TCommandRun {
    int Status;
    std::string Out;
    double Ms, MiB;
};

// Runs the program with the arguments, its output read back, timed from fork to its end.
TCommandRun Run(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0)
        return {-1, "", 0, 0};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text, ms,
            static_cast<double>(usage.ru_maxrss) / 1024};
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::ranges::sort(v);
    return v[v.size() / 2];
}

// "brown-black-red" of "brown-black-red-100.jpg".
std::string Expected(const std::filesystem::path& photo) {
    const std::string stem = photo.stem().string();
    return stem.substr(0, stem.rfind('-'));
}

// The bands of the reading (or of the first guess) in the --json output, lower case,
// joined by '-', as many as expected.
std::string ReadBands(const std::string& json, std::size_t count) {
    std::size_t at = json.find("\"bands\":[");
    if (at == std::string::npos)
        return "";
    at += 9;
    const std::string list = json.substr(at, json.find(']', at) - at);
    std::string bands;
    std::size_t taken = 0;
    for (std::size_t q = list.find('"'); q != std::string::npos && taken < count;
         q = list.find('"', list.find('"', q + 1) + 1), ++taken) {
        std::string name = list.substr(q + 1, list.find('"', q + 1) - q - 1);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        bands += (bands.empty() ? "" : "-") + name;
    }
    return bands;
}

void Photos(const std::string& program, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".jpg" || entry.path().extension() == ".png")
            photos.push_back(entry.path());
    std::ranges::sort(photos);
    int right = 0, wrong = 0, unsure = 0;
    std::vector<double> times;
    double most = 0;
    std::printf("%-32s %-22s %-22s %-7s %8s %8s\n", "photo", "bands", "read", "verdict", "ms",
                "MiB");
    for (const auto& photo : photos) {
        const std::string expected = Expected(photo);
        const std::size_t count = static_cast<std::size_t>(std::ranges::count(expected, '-') + 1);
        const TCommandRun run = Run(program, {"--json", "--photo", photo.string()});
        const std::string read = ReadBands(run.Out, count);
        const char* verdict = run.Status == 0 ? (read == expected ? "right" : "wrong") : "unsure";
        (run.Status == 0 ? (read == expected ? right : wrong) : unsure)++;
        times.push_back(run.Ms);
        most = std::max(most, run.MiB);
        std::printf("%-32s %-22s %-22s %-7s %8.1f %8.1f\n", photo.filename().c_str(),
                    expected.c_str(), read.c_str(), verdict, run.Ms, run.MiB);
    }
    const double n = std::max<double>(1, static_cast<double>(photos.size()));
    std::printf("\nphotos %zu: right %d (%.1f %%), wrong %d (%.1f %%), unsure %d (%.1f %%)\n",
                photos.size(), right, 100 * right / n, wrong, 100 * wrong / n, unsure,
                100 * unsure / n);
    std::printf("per photo: median %.1f ms, slowest %.1f ms, peak memory %.1f MiB\n", Median(times),
                times.empty() ? 0 : *std::ranges::max_element(times), most);
}

void PlainDecoding(const std::string& program) {
    constexpr int Rounds = 50;
    std::vector<double> times;
    double most = 0;
    for (int i = 0; i < Rounds; ++i) {
        const TCommandRun run = Run(program, {"brown", "black", "red", "gold"});
        times.push_back(run.Ms);
        most = std::max(most, run.MiB);
    }
    std::printf(
        "plain decoding (brown black red gold), %d runs: median %.2f ms, peak memory %.1f MiB\n",
        Rounds, Median(times), most);
}

} // namespace

int main(int argc, char** argv) {
    std::string program = OHMERLY_BANDS;
    std::filesystem::path folder = OHMERLY_PHOTOS;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.starts_with("--program="))
            program = a.substr(10);
        else
            folder = a;
    }
    // One core, as the reader's time is promised for.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    if (std::filesystem::is_directory(folder))
        Photos(program, folder);
    else
        std::printf("no photos at %s: the reader is not measured\n", folder.c_str());
    PlainDecoding(program);
}
