#include "bands/usage.h"

#include "bands/bandcode.h"
#include "bands/codetable.h"
#include "bands/colornames.h"
#include "bands/encode.h"
#include "bands/texts.h"

#include <algorithm>
#include <string_view>
#include <utility>

std::string ToleranceTexts() {
    std::vector<TDecimal> percents;
    for (int c = 0; c < CodeColorCount; ++c)
        if (const auto percent = MeaningOf(c).TolerancePercent)
            percents.push_back(*percent);
    std::ranges::sort(percents, std::greater{});
    std::vector<std::string> texts;
    texts.reserve(percents.size());
    for (const TDecimal& p : percents)
        texts.push_back(PlainText(p));
    return Joined(texts, " ") + ", or " + PlainText(NoToleranceBandPercent) + " for none";
}

std::string CoefficientTexts() {
    std::vector<int> ppms;
    for (int c = 0; c < CodeColorCount; ++c)
        if (const auto ppm = MeaningOf(c).CoefficientPpm)
            ppms.push_back(*ppm);
    std::ranges::sort(ppms, std::greater{});
    std::vector<std::string> texts;
    texts.reserve(ppms.size());
    for (int ppm : ppms)
        texts.push_back(std::to_string(ppm));
    return Joined(texts, " ");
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

// The column the explanations start at, and the columns the usage's lines stay within.
constexpr std::size_t UsageIndent = 17;
constexpr std::size_t UsageWidth = 79;

// The text's words in lines of at most UsageWidth columns, the first led by `lead`, which
// is padded to `indent` columns, the others by `indent` blanks. A "~" is a blank that
// does not break the line.
std::string Wrapped(std::string_view lead, std::size_t indent, std::string_view text) {
    std::string out, line(lead);
    line.resize(std::max(line.size(), indent), ' ');
    bool lineHasWord = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (lineHasWord && line.size() + 1 + word.size() > UsageWidth) {
            out += line + "\n";
            line.assign(indent, ' ');
            lineHasWord = false;
        }
        line.append(lineHasWord ? " " : "").append(word);
        lineHasWord = true;
    }
    out += line + "\n";
    std::ranges::replace(out, '~', ' ');
    return out;
}

// "Black 250, Brown 100, ...": each colour that gives a temperature coefficient, with it.
std::string Coefficients() {
    std::vector<std::string> items;
    for (int c = 0; c < CodeColorCount; ++c)
        if (const auto ppm = MeaningOf(c).CoefficientPpm)
            items.push_back(std::string(CodeColorName(c)) + " " + std::to_string(*ppm));
    return Joined(items, ", ");
}

// The usage's paragraphs: a line's start, then its text with a mark for each fact that
// comes from the colour code, wrapped after the start.
struct TParagraph {
    std::string_view Lead;
    std::size_t Indent;
    std::string_view Text;
};
constexpr TParagraph Paragraphs[] = {
    {"Usage: ohmerly-bands ", 0, "[--json] COLOUR..."},
    {"       ohmerly-bands ", 0, "[--json] [--tolerance P] [--tempco C] VALUE"},
    {"       ohmerly-bands ", 0, "[--json] --smd MARKING"},
    {"       ohmerly-bands ", 0, "[--json] --photo FILE"},
    {"", 0,
     "Reads a resistor's colour bands from either end, or a surface-mount resistor's marking, "
     "or gives the bands and markings of a value. The colours mean what IEC~60062:2016 says; "
     "older charts, the window's among them, read Grey as a 0.05% tolerance band and have no "
     "Pink, no Orange or Yellow tolerance and no multiplier beyond Blue."},
    {"", 0, ""},
    {"  COLOUR", UsageIndent,
     "{colours}, in any case, also {others}; one argument may hold them all. Black alone is a "
     "zero-ohm link; three colours are two digits and a multiplier ({untoleranced}%); four add "
     "a tolerance band; five have three digits; six add a temperature coefficient in ppm/K: "
     "{coefficients}."},
    {"  VALUE", UsageIndent,
     "ohms as 4700, 4.7k, 4k7, 0R47, 4L7, 1M, 4.7meg, 2m2, 1T or \"2.2 Ohm\": L and m are "
     "milli, M is mega, T is tera; 0 is a zero-ohm link"},
    {"  --smd MARKING", UsageIndent,
     "reads a marking: 103 or 1002 (digits, then how many zeros), 4R7 or 49R9 (R as the "
     "decimal point), 01C (EIA-96, code and multiplier letter), 0 to 0000 (a zero-ohm link)"},
    {"  --photo FILE", UsageIndent, "reads the bands from a photo of the resistor (JPEG or PNG)"},
    {"  --tolerance P", UsageIndent,
     "the tolerance of the codes for VALUE, in percent: {tolerances} (three bands); by default "
     "{four} for four bands and {five} for five"},
    {"  --tempco C", UsageIndent,
     "gives the six-band code of VALUE instead, with this temperature coefficient in ppm/K: "
     "{coefficientlist}"},
    {"  --json", UsageIndent, "the same facts as one JSON object"},
    {"  --", UsageIndent, "ends the options"},
    {"  --help", UsageIndent, "this help"},
    {"  --version", UsageIndent, "the version"},
    {"", 0, ""},
    {"", 0,
     "Exit status: 0 when done; 1 when the output cannot be written; 2 for a wrong argument, "
     "bands that read as no code from either end, or a FILE that is no picture; 3 when the "
     "bands in the photo cannot be read with confidence."},
};

} // namespace

std::string UsageText() {
    std::string colors;
    for (int c = 0; c < CodeColorCount; ++c)
        colors.append(colors.empty() ? "" : " ").append(CodeColorName(c));
    std::string others;
    for (auto [other, code] : OtherColorSpellings)
        others.append(others.empty() ? "" : ", ").append(other);
    const auto toleranceOf = [](TLayout layout) {
        return PlainText(*MeaningOf(DefaultToleranceColor(layout)).TolerancePercent);
    };
    const std::pair<std::string_view, std::string> facts[] = {
        {"{colours}", colors},
        {"{others}", others},
        {"{untoleranced}", PlainText(NoToleranceBandPercent)},
        {"{coefficients}", Coefficients()},
        {"{tolerances}", ToleranceTexts()},
        {"{coefficientlist}", CoefficientTexts()},
        {"{four}", toleranceOf(TLayout::FourBand)},
        {"{five}", toleranceOf(TLayout::FiveBand)},
    };
    std::string text;
    for (const TParagraph& p : Paragraphs) {
        std::string body(p.Text);
        for (const auto& [mark, fact] : facts)
            if (const std::size_t at = body.find(mark); at != std::string::npos)
                body.replace(at, mark.size(), fact);
        text += Wrapped(p.Lead, p.Indent, body);
    }
    return text;
}
