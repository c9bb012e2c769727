#include "bands/run.h"

#include "bands/arguments.h"
#include "bands/colornames.h"
#include "bands/direction.h"
#include "bands/encode.h"
#include "bands/photo/photorun.h"
#include "bands/quoted.h"
#include "bands/report.h"
#include "bands/smd.h"
#include "bands/texts.h"
#include "bands/usage.h"
#include "bands/valuetext.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view Program = "ohmerly-bands";

constexpr std::string_view MarkingForms =
    "the markings are three digits (103), four digits (1002), either with R as the decimal "
    "point (4R7, 49R9), EIA-96 (01C), and 0, 00, 000 or 0000 for a zero-ohm link";

TRunResult Fail(const std::string& message) {
    return {2, "", std::string(Program) + ": " + message + "\n"};
}

std::string JoinedOperands(const std::vector<std::string_view>& operands) {
    std::string text;
    for (std::string_view w : operands)
        text.append(text.empty() ? "" : " ").append(w);
    return text;
}

// Operands are a value when they read as one, or when the first begins like a number or
// is a word for no number (or is empty); otherwise they are colour names.
bool IsValue(const std::vector<std::string_view>& operands) {
    const std::string text = JoinedOperands(operands);
    if (ReadValueText(text).Error.empty())
        return true;
    const std::string_view first = operands.front();
    return first.empty() || LooksLikeNumber(first);
}

// "unknown colour "brwn"; did you mean Brown?"
std::string UnknownColorText(std::string_view word) {
    std::vector<std::string> near;
    for (std::string_view name : ColorNamesNear(word))
        near.emplace_back(name);
    return "unknown colour " + Quoted(word) + "; " +
           (near.empty() ? "try --help" : "did you mean " + Joined(near, " or ") + "?");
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

// The tolerance asked for: a tolerance band's, or that of none.
std::variant<std::optional<TDecimal>, std::string> ToleranceAsked(const TOptions& o) {
    if (!o.Tolerance)
        return std::nullopt;
    std::string_view text = *o.Tolerance;
    if (text.ends_with('%'))
        text.remove_suffix(1);
    const auto percent = ReadDecimal(text);
    if (percent && (ToleranceColorOf(*percent) || *percent == NoToleranceBandPercent))
        return percent;
    return "no tolerance band is " + Quoted(*o.Tolerance) + "; the bands are " + ToleranceTexts();
}

// The temperature coefficient band asked for, whose coefficient is a whole ppm/K.
std::variant<std::optional<int>, std::string> CoefficientAsked(const TOptions& o) {
    if (!o.Tempco)
        return std::nullopt;
    std::string_view text = *o.Tempco;
    for (std::string_view unit : {"ppm/K", "ppm"})
        if (text.ends_with(unit)) {
            text.remove_suffix(unit.size());
            break;
        }
    const auto ppm = ReadDecimal(text);
    if (const auto color = ppm ? CoefficientColorOf(*ppm) : std::nullopt)
        return color;
    return "no temperature coefficient band is " + Quoted(*o.Tempco) + "; the bands are " +
           CoefficientTexts() + " (ppm/K)";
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
    const auto tolerance = ToleranceAsked(o);
    if (const auto* message = std::get_if<std::string>(&tolerance))
        return Fail(*message);
    const auto coefficient = CoefficientAsked(o);
    if (const auto* message = std::get_if<std::string>(&coefficient))
        return Fail(*message);
    const TCodeRequest request{std::get<std::optional<TDecimal>>(tolerance),
                               std::get<std::optional<int>>(coefficient)};
    if (request.CoefficientColor && request.TolerancePercent == NoToleranceBandPercent)
        return Fail("--tempco gives six bands, and --tolerance " +
                    PlainText(NoToleranceBandPercent) +
                    " three; a six-band code has a tolerance band");
    TValueFacts facts{value.Value, value.Letter, std::nullopt, MarkingsOf(value.Value),
                      std::move(marking)};
    if (value.Value.Digits != 0)
        facts.Codes = EncodeValue(value.Value, request);
    else if (o.Tolerance || o.Tempco)
        return Fail(std::string(o.Tolerance ? "--tolerance" : "--tempco") +
                    " is for the codes of a value; a zero-ohm link has none");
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
    if (o.Tempco)
        return Fail("--tempco is for a value; colours carry their own temperature coefficient");
    const std::vector<std::string_view> words = ColourWords(o.Operands);
    const auto shape = std::ranges::find(CodeShapes, words.size(), BandCount);
    if (words.size() != 1 && shape == CodeShapes.end())
        return Fail("give " + ColourCounts() + " colours, or one value; got " +
                    std::to_string(words.size()) + " colour" + (words.size() == 1 ? "" : "s"));
    std::vector<int> colors;
    for (std::string_view name : words) {
        const auto color = ColorIndexOfName(name);
        if (!color)
            return Fail(UnknownColorText(name));
        colors.push_back(*color);
    }
    if (words.size() == 1) {
        if (colors.front() != ZeroOhmColor)
            return Fail("one band alone is a zero-ohm link, which is " +
                        std::string(CodeColorName(ZeroOhmColor)) + ", not " +
                        std::string(CodeColorName(colors.front())));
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
    if (o.Tolerance || o.Tempco)
        return Fail(std::string(o.Tolerance ? "--tolerance" : "--tempco") +
                    " is for a value; a marking carries its own");
    std::vector<TMarkingReading> readings = ReadMarking(*o.Smd);
    if (readings.empty())
        return Fail(Quoted(*o.Smd) + " is no SMD marking; " + std::string(MarkingForms));
    const TMarking marking{std::string(*o.Smd), std::move(readings)};
    return {0, o.Output == TOutput::Json ? MarkingJson(marking) : MarkingText(marking), ""};
}

TRunResult PhotoArgumentsRead(const TOptions& o) {
    if (!o.Operands.empty() || o.Smd || o.Tolerance || o.Tempco)
        return Fail("--photo reads a photo alone; leave out the colours, values and other options");
    return PhotoRead(*o.Photo, o.Output == TOutput::Json);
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
    if (o.Photo)
        return PhotoArgumentsRead(o);
    if (o.Smd)
        return MarkingRead(o);
    if (o.Operands.empty())
        return Fail("give " + ColourCounts() + " colours, one value, or --smd MARKING; try --help");
    return IsValue(o.Operands) ? Encoded(o) : Decoded(o);
}
