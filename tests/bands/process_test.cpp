// The built program as a process: exit statuses, and which stream each line goes to.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct TProcess {
    int status;
    std::string output; // standard output, then standard error as the command line sends it
};

TProcess RunShell(const std::string& arguments) {
    const std::string command = std::string(OHMERLY_BANDS) + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Process, ExitStatusesAndStreams) {
    const struct {
        const char* arguments;
        int status;
        const char* startOfOutput;
    } cases[] = {
        {"brown black red gold 2>/dev/null", 0, "1K Ohm   \xC2\xB1 5%\n"},
        {"gold red black brown 2>/dev/null", 0, "1K Ohm   \xC2\xB1 5%\nreading: reversed"},
        {"'2.2 Ohm' 2>/dev/null", 0, "value: 2.2 Ohm\n"},
        {"--help 2>/dev/null", 0, "Usage: ohmerly-bands"},
        {"--version 2>/dev/null", 0, "ohmerly-bands 1."},
        {"gold white white gold 2>&1 >/dev/null", 2, "ohmerly-bands: band 1 (first digit)"},
        {"--nonsense 2>&1 >/dev/null", 2, "ohmerly-bands: unknown option \"--nonsense\""},
        {"brown black red 2>/dev/null", 0, "1K Ohm   \xC2\xB1 20%\n"},
        {"--smd 47R 2>/dev/null", 0, "47 Ohm\n"},
        {"--smd xyz 2>&1 >/dev/null", 2, "ohmerly-bands: \"xyz\" is no SMD marking; "},
        // Output that cannot be written is a failure, said on standard error.
        {"4k7 2>&1 >/dev/full", 1, "ohmerly-bands: cannot write the output\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const TProcess p = RunShell(c.arguments);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.output.rfind(c.startOfOutput, 0), 0u) << p.output;
    }
}

} // namespace
