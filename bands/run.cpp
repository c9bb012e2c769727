#include "bands/run.h"

#include "bands/coefficient.h"
#include "bands/colornames.h"
#include "bands/direction.h"
#include "bands/encode.h"
#include "bands/quoted.h"
#include "bands/report.h"
#include "bands/smd.h"
#include "bands/texts.h"
#include "bands/valuetext.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view Program = "ohmerly-bands";

enum class TOutput { Text, Json };

struct TOptions {
    TOutput Output = TOutput::Text;
    std::optional<std::string_view> Tolerance;
    std::optional<std::string_view> Smd;
    std::vector<std::string_view> Operands;
};

TRunResult Fail(const std::string& message) {
    return {2, "", std::string(Program) + ": " + message + "\n"};
}

std::string ToleranceTexts() {
    std::string texts;
    for (int c = 0; c < ColorCount; ++c)
        if (Accepts(TBandRole::Tolerance, c))
            texts.append(texts.empty() ? "" : " ").append(ToleranceTextOf(c));
    return texts;
}

// "1, 3, 4, 5 or 6": the numbers of colours read, a zero-ohm link's one band first.
std::string ColourCounts() {
    std::vector<std::string> counts{"1"};
    for (TCodeShape shape : CodeShapes)
        counts.push_back(std::to_string(BandCount(shape)));
    const std::string last = counts.back();
    counts.pop_back();
    return Joined(counts, ", ") + " or " + last;
}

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

constexpr std::string_view MarkingForms =
    "the markings are three digits (103), four digits (1002), either with R as the decimal "
    "point (4R7, 49R9), EIA-96 (01C), and 0, 00, 000 or 0000 for a zero-ohm link";

// The usage, one text with a mark for each fact that comes from the colour code.
constexpr std::string_view UsageTemplate =
    "Usage: ohmerly-bands [--json] COLOUR...\n"
    "       ohmerly-bands [--json] [--tolerance P] VALUE\n"
    "       ohmerly-bands [--json] --smd MARKING\n"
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
    "  --tolerance P  the tolerance band of the codes for VALUE, in percent:\n"
    "                 {tolerances} (default {four} for four bands, {five} for five)\n"
    "  --json         the same facts as one JSON object\n"
    "  --             ends the options\n"
    "  --help         this help\n"
    "  --version      the version\n"
    "\n"
    "Exit status: 0 when done; 1 when the output cannot be written; 2 for a wrong\n"
    "argument, or bands that read as no code from either end.\n";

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

// "-j", "--json"; a lone "-" is no option.
bool LooksLikeOption(std::string_view a) {
    return a.size() > 1 && a.front() == '-';
}

// An option that takes a value, as "--name VALUE" or "--name=VALUE", and the line that
// says its value is missing.
struct TValueOption {
    std::string_view Name;
    std::optional<std::string_view> TOptions::*Field;
    std::string (*Missing)();
};

const TValueOption ValueOptions[] = {
    {"--tolerance", &TOptions::Tolerance,
     [] { return "--tolerance needs a value: " + ToleranceTexts(); }},
    {"--smd", &TOptions::Smd,
     [] { return std::string("--smd needs a marking, such as 103, 1002, 4R7 or 01C"); }},
};

// The options and operands, or the line that says what is wrong. After "--" every argument
// is an operand.
std::variant<TOptions, std::string> ParseArguments(const std::vector<std::string_view>& args) {
    TOptions o;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (optionsEnded || !LooksLikeOption(a)) {
            o.Operands.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "--json") {
            o.Output = TOutput::Json;
            continue;
        }
        const auto option = std::ranges::find_if(ValueOptions, [&](const TValueOption& v) {
            return a == v.Name || (a.starts_with(v.Name) && a[v.Name.size()] == '=');
        });
        if (option == std::end(ValueOptions))
            return "unknown option " + Quoted(a) + "; try --help";
        if (a == option->Name) {
            // A value that looks like an option is one the user forgot.
            if (i + 1 == args.size() || LooksLikeOption(args[i + 1]))
                return option->Missing();
            o.*option->Field = args[++i];
        } else {
            o.*option->Field = a.substr(option->Name.size() + 1);
        }
    }
    return o;
}

std::string JoinedOperands(const std::vector<std::string_view>& operands) {
    std::string text;
    for (std::string_view w : operands)
        text.append(text.empty() ? "" : " ").append(w);
    return text;
}

// Operands are a value when they read as one, or when the first begins like a number (or
// is empty); otherwise they are colour names.
bool IsValue(const std::vector<std::string_view>& operands) {
    const std::string text = JoinedOperands(operands);
    if (ReadValueText(text).Error.empty())
        return true;
    const std::string_view first = operands.front();
    return first.empty() || (first[0] >= '0' && first[0] <= '9') || first[0] == '.';
}

// The operand as a marking, when it is one.
std::optional<TMarking> AsMarking(const std::vector<std::string_view>& operands) {
    if (operands.size() != 1)
        return std::nullopt;
    std::vector<TMarkingReading> readings = ReadMarking(operands.front());
    if (readings.empty())
        return std::nullopt;
    return TMarking{std::string(operands.front()), std::move(readings)};
}

std::variant<std::optional<int>, std::string> ToleranceColor(const TOptions& o) {
    if (!o.Tolerance)
        return std::nullopt;
    std::string_view text = *o.Tolerance;
    if (text.ends_with('%'))
        text.remove_suffix(1);
    const auto percent = ReadDecimal(text);
    if (const auto color = percent ? ToleranceColorOf(*percent) : std::nullopt)
        return color;
    return "no tolerance band is " + Quoted(*o.Tolerance) + "; the bands are " + ToleranceTexts();
}

TRunResult Encoded(const TOptions& o) {
    const std::string text = JoinedOperands(o.Operands);
    const TValueText value = ReadValueText(text);
    std::optional<TMarking> marking = AsMarking(o.Operands);
    if (!value.Error.empty()) {
        if (marking)
            return Fail(Quoted(text) + " is an SMD marking, not a resistance value; --smd " +
                        marking->Text + " reads it as " + MarkingValuesText(marking->Readings));
        return Fail(value.Error);
    }
    const auto tolerance = ToleranceColor(o);
    if (const auto* message = std::get_if<std::string>(&tolerance))
        return Fail(*message);
    TValueFacts facts{value.Value, value.Letter, std::nullopt, MarkingsOf(value.Value),
                      std::move(marking)};
    if (value.Value.Digits != 0)
        facts.Codes = EncodeValue(value.Value, std::get<std::optional<int>>(tolerance));
    else if (o.Tolerance)
        return Fail("--tolerance is for the codes of a value; a zero-ohm link has none");
    return {0, o.Output == TOutput::Json ? ValueJson(facts) : ValueText(facts), ""};
}

// The colour names of the operands, of which one may hold several between blanks.
std::vector<std::string_view> ColourWords(const std::vector<std::string_view>& operands) {
    std::vector<std::string_view> words;
    for (std::string_view operand : operands)
        for (std::size_t start = 0; start <= operand.size();) {
            const std::size_t end = std::min(operand.find(' ', start), operand.size());
            if (end > start || operand.empty())
                words.push_back(operand.substr(start, end - start));
            start = end + 1;
        }
    return words;
}

TRunResult Decoded(const TOptions& o) {
    if (o.Tolerance)
        return Fail("--tolerance is for a value; colours carry their own tolerance band");
    const std::vector<std::string_view> words = ColourWords(o.Operands);
    const auto shape = std::ranges::find(CodeShapes, words.size(), BandCount);
    if (words.size() != 1 && shape == CodeShapes.end())
        return Fail("give " + ColourCounts() + " colours, or one value; got " +
                    std::to_string(words.size()) + " colour" + (words.size() == 1 ? "" : "s"));
    std::vector<int> colors;
    for (std::string_view name : words) {
        const auto color = ColorIndexOfName(name);
        if (!color)
            return Fail("unknown colour " + Quoted(name) + "; try --help");
        colors.push_back(*color);
    }
    if (words.size() == 1) {
        if (colors.front() != ZeroOhmColor)
            return Fail("one band alone is a zero-ohm link, which is " +
                        std::string(ColorName[ZeroOhmColor]) + ", not " +
                        std::string(ColorName[colors.front()]));
        return {0, o.Output == TOutput::Json ? ZeroOhmJson() : ZeroOhmText(), ""};
    }
    const TDirectionCheck check = CheckDirection({shape->Layout, colors, shape->Tail});
    if (std::holds_alternative<TRefusal>(check.AsGiven) &&
        std::holds_alternative<TRefusal>(check.Reversed))
        return Fail(RefusalText(std::get<TRefusal>(check.AsGiven)) +
                    "; read from the other end it is no code either");
    return {0, o.Output == TOutput::Json ? DecodeJson(check) : DecodeText(check), ""};
}

TRunResult MarkingRead(const TOptions& o) {
    if (!o.Operands.empty())
        return Fail("--smd reads a marking alone; " + Quoted(o.Operands.front()) +
                    " is one argument too many");
    if (o.Tolerance)
        return Fail("--tolerance is for a value; a marking carries its own");
    std::vector<TMarkingReading> readings = ReadMarking(*o.Smd);
    if (readings.empty())
        return Fail(Quoted(*o.Smd) + " is no SMD marking; " + std::string(MarkingForms));
    const TMarking marking{std::string(*o.Smd), std::move(readings)};
    return {0, o.Output == TOutput::Json ? MarkingJson(marking) : MarkingText(marking), ""};
}

} // namespace

TRunResult RunBands(const std::vector<std::string_view>& args) {
    for (std::string_view a : args) {
        if (a == "--")
            break;
        if (a == "--help")
            return {0, UsageText(), ""};
        if (a == "--version")
            return {0, std::string(Program) + " " + OHMERLY_VERSION + "\n", ""};
    }
    auto parsed = ParseArguments(args);
    if (const auto* message = std::get_if<std::string>(&parsed))
        return Fail(*message);
    const TOptions& o = std::get<TOptions>(parsed);
    if (o.Smd)
        return MarkingRead(o);
    if (o.Operands.empty())
        return Fail("give " + ColourCounts() + " colours, one value, or --smd MARKING; try --help");
    return IsValue(o.Operands) ? Encoded(o) : Decoded(o);
}
