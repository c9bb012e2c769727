// The command-line companion on arbitrary arguments, and value texts and SMD markings on
// arbitrary bytes.
//
// Input: arguments separated by NUL bytes. Beyond surviving any input, a run ends with
// status 0 and a report on standard output alone, with status 2 and one line on standard
// error alone, or, for a photo the reader is unsure of, with status 3 and that said on
// standard output alone. A text read as a value reads back the same from its plain digits,
// each code the encoder gives, in every shape, reads back as that value and its tolerance,
// and each marking as that value. A text read as a marking reads one or two ways, and each
// reading written in its form reads back as itself.
#include "bands/encode.h"
#include "bands/run.h"
#include "bands/smd.h"
#include "bands/valuetext.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

// What is wrong with a run's outcome, or nothing.
const char* ProblemOf(const TRunResult& r) {
    if (r.Status == 0) {
        const bool reported = r.Err.empty() && !r.Out.empty() && r.Out.back() == '\n';
        return reported ? nullptr : "a finished run must report on standard output alone";
    }
    if (r.Status == 2) {
        const bool oneLine = r.Out.empty() && r.Err.starts_with("ohmerly-bands: ") &&
                             r.Err.find('\n') == r.Err.size() - 1;
        return oneLine ? nullptr : "a refused run must give one line on standard error alone";
    }
    if (r.Status == 3) {
        // A photo the reader is unsure of (an argument that names a picture file).
        const bool unsure = r.Err.empty() && (r.Out.starts_with("photo: unsure, ") ||
                                              r.Out.starts_with("{\"read\":false,"));
        return unsure ? nullptr : "an unsure photo must say so on standard output alone";
    }
    return "a run ends with status 0, 2 or 3";
}

void CheckRun(const std::vector<std::string_view>& args, std::string_view input) {
    if (const char* problem = ProblemOf(RunBands(args)))
        Fail(problem, input);
}

// Whether a marking reads, in some way, as the value.
bool ReadsAs(std::string_view marking, const TDecimal& value) {
    const auto readings = ReadMarking(marking);
    return std::ranges::any_of(readings,
                               [&](const TMarkingReading& r) { return r.Value == value; });
}

void CheckMarking(std::string_view text) {
    const auto readings = ReadMarking(text);
    if (readings.size() > 2)
        Fail("a marking reads at most two ways", text);
    for (const TMarkingReading& r : readings) {
        if ((r.Form == TMarkingForm::ZeroOhm) != (r.Value.Digits == 0))
            Fail("a marking reads as 0 exactly when it is a zero-ohm link", text);
        if (r.Form == TMarkingForm::ZeroOhm)
            continue;
        const auto written = MarkingOf(r.Value, r.Form);
        if (!written || !ReadsAs(*written, r.Value))
            Fail("a reading written in its form reads back as itself", text);
    }
}

void CheckValue(std::string_view text) {
    const TValueText read = ReadValueText(text);
    if (!read.Error.empty())
        return;
    const std::string plain = PlainText(read.Value);
    if (plain.size() <= MaxValueTextLength && ReadValueText(plain).Value != read.Value)
        Fail("a value reads back from its plain digits", text);
    for (const std::string& marking : MarkingsOf(read.Value))
        if (!ReadsAs(marking, read.Value))
            Fail("a value's marking reads back as the value", text);
    if (read.Value.Digits == 0)
        return;
    // The default codes, three bands and six.
    for (const TCodeRequest& request : {TCodeRequest{}, TCodeRequest{NoToleranceBandPercent, {}},
                                        TCodeRequest{{}, CoefficientColorOf(MakeDecimal(50, 0))}})
        for (const TShapeEncoding& shape : EncodeValue(read.Value, request).Codes)
            if (const auto* code = std::get_if<TBandCode>(&shape.Code)) {
                const auto reading = ReadCode(*code);
                if (!std::holds_alternative<TReading>(reading) ||
                    std::get<TReading>(reading).Value != read.Value ||
                    std::get<TReading>(reading).Tolerance != shape.Tolerance)
                    Fail("an encoded code reads back as its value and tolerance", text);
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    CheckRun(args, input);
    CheckValue(input);
    CheckMarking(input);
    return 0;
}
