#include "bands/usage.h"

#include "bands/bandcode.h"
#include "bands/coefficient.h"
#include "bands/colornames.h"
#include "bands/encode.h"
#include "bands/texts.h"

#include <string_view>
#include <utility>

std::string ToleranceTexts() {
    std::string texts;
    for (int c = 0; c < ColorCount; ++c)
        if (Accepts(TBandRole::Tolerance, c))
            texts.append(texts.empty() ? "" : " ").append(ToleranceTextOf(c));
    return texts;
}

std::string ColourCounts() {
    std::vector<std::string> counts{"1"};
    for (TCodeShape shape : CodeShapes)
        counts.push_back(std::to_string(BandCount(shape)));
    const std::string last = counts.back();
    counts.pop_back();
    return Joined(counts, ", ") + " or " + last;
}

namespace {

// The column the usage's explanations start at, and the columns its lines stay within.
constexpr std::size_t UsageIndent = 17;
constexpr std::size_t UsageWidth = 79;

// "Black 250, Brown 100, ...": the temperature coefficient of each colour that gives one,
// in lines at the usage's column, each ending with a comma or, the last, a full stop.
std::string Coefficients() {
    const std::string indent(UsageIndent, ' ');
    std::string text, line;
    for (int c = 0; c < ColorCount; ++c) {
        const auto ppm = CoefficientOf(c);
        if (!ppm)
            continue;
        const std::string item = std::string(ColorName[c]) + " " + std::to_string(*ppm);
        if (!line.empty() && UsageIndent + line.size() + 2 + item.size() + 1 > UsageWidth) {
            text += indent + line + ",\n";
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + item;
    }
    return text + indent + line + ".";
}

// The usage, one text with a mark for each fact that comes from the colour code.
constexpr std::string_view UsageTemplate =
    "Usage: ohmerly-bands [--json] COLOUR...\n"
    "       ohmerly-bands [--json] [--tolerance P] VALUE\n"
    "       ohmerly-bands [--json] --smd MARKING\n"
    "       ohmerly-bands [--json] --photo FILE\n"
    "Reads a resistor's colour bands from either end, or a surface-mount resistor's\n"
    "marking, or gives the bands and markings of a value.\n"
    "\n"
    "  COLOUR         {colours}\n"
    "                 in any case, also {others}; one argument may hold them all.\n"
    "                 Black alone is a zero-ohm link; three colours are two digits\n"
    "                 and a multiplier ({untoleranced}%); four add a tolerance band; five have\n"
    "                 three digits; six add a temperature coefficient in ppm/K:\n"
    "{coefficients}\n"
    "  VALUE          ohms as 4700, 4.7k, 4k7, 0R47, 1M, 4.7meg, 2m2 or \"2.2 Ohm\":\n"
    "                 m is milli, M is mega; 0 is a zero-ohm link\n"
    "  --smd MARKING  reads a marking: 103 or 1002 (digits, then how many zeros),\n"
    "                 4R7 or 49R9 (R as the decimal point), 01C (EIA-96, code and\n"
    "                 multiplier letter), 0 to 0000 (a zero-ohm link)\n"
    "  --photo FILE   reads the bands from a photo of the resistor (JPEG or PNG)\n"
    "  --tolerance P  the tolerance band of the codes for VALUE, in percent:\n"
    "                 {tolerances} (default {four} for four bands, {five} for five)\n"
    "  --json         the same facts as one JSON object\n"
    "  --             ends the options\n"
    "  --help         this help\n"
    "  --version      the version\n"
    "\n"
    "Exit status: 0 when done; 1 when the output cannot be written; 2 for a wrong\n"
    "argument, bands that read as no code from either end, or a FILE that is no\n"
    "picture; 3 when the bands in the photo cannot be read with confidence.\n";

} // namespace

std::string UsageText() {
    std::string colors;
    for (std::string_view name : ColorName)
        colors.append(colors.empty() ? "" : " ").append(name);
    std::string others;
    for (auto [other, window] : OtherColorSpellings)
        others.append(others.empty() ? "" : ", ").append(other);
    const std::pair<std::string_view, std::string> facts[] = {
        {"{colours}", colors},
        {"{others}", others},
        {"{untoleranced}", std::string(NoToleranceBandPercent)},
        {"{coefficients}", Coefficients()},
        {"{tolerances}", ToleranceTexts()},
        {"{four}", ToleranceTextOf(DefaultToleranceColor(TLayout::FourBand))},
        {"{five}", ToleranceTextOf(DefaultToleranceColor(TLayout::FiveBand))},
    };
    std::string text(UsageTemplate);
    for (const auto& [mark, fact] : facts)
        text.replace(text.find(mark), mark.size(), fact);
    return text;
}
