// The report as text: one fact a line, "key: value", greppable.
#include "bands/report.h"

#include "bands/notes.h"
#include "bands/texts.h"
#include "model/cp1252.h"

#include <utility>

namespace {

// One "key: value" line, the key led by a prefix such as "reversed ".
class TLines {
  public:
    void Add(std::string_view key, const std::string& value) {
        text_ += prefix_ + std::string(key) + ": " + value + "\n";
    }
    void Bare(const std::string& line) { text_ += line + "\n"; }
    void Prefix(std::string p) { prefix_ = std::move(p); }
    std::string Utf8() const { return Utf8FromCp1252(text_); }

  private:
    std::string text_, prefix_;
};

// "E3 E6 E12", or "none".
std::string SeriesText(const std::vector<TSeries>& containing) {
    return containing.empty() ? "none" : Joined(SeriesNames(containing), " ");
}

void AddReadingLines(TLines& lines, const TReading& r) {
    const TSeriesFit fit = SeriesFitOf(r.Value, r.Tolerance);
    lines.Add("bands", Joined(ColorNames(r.Code.Colors), " "));
    lines.Add("range", RangeText(ToleranceRange(r)));
    lines.Add("series", SeriesText(fit.Containing));
    lines.Add("tolerance series", CalledText(fit, r.Tolerance));
    if (r.CoefficientPpm)
        lines.Add("temperature coefficient", CoefficientText(*r.CoefficientPpm));
    for (const std::string& note : CodeNotes(r))
        lines.Add("note", note);
}

std::string ResultOf(const TReading& r) {
    return ResultText(r.Value, r.Tolerance);
}

void AddShapeLines(TLines& lines, const TShapeEncoding& e) {
    lines.Prefix(std::string(CodeName(e.Shape)));
    if (const auto* why = std::get_if<TNoCode>(&e.Code)) {
        lines.Add("", "none, " + NoCodeText(*why));
        lines.Prefix("");
        return;
    }
    const TReading reading = std::get<TReading>(ReadCode(std::get<TBandCode>(e.Code)));
    lines.Add("", Joined(ColorNames(reading.Code.Colors), " "));
    lines.Add(" result", ResultOf(reading));
    lines.Add(" tolerance series", CalledText(e.Fit, e.Tolerance));
    if (e.Nearest)
        lines.Add(" nearest",
                  OhmText(e.Nearest->Below) + " below, " + OhmText(e.Nearest->Above) + " above");
    if (reading.CoefficientPpm)
        lines.Add(" temperature coefficient", CoefficientText(*reading.CoefficientPpm));
    for (const std::string& note : WrittenCodeNotes(reading))
        lines.Add(" note", note);
    lines.Prefix("");
}

} // namespace

std::string DecodeText(const TDirectionCheck& check) {
    TLines lines;
    const auto* given = std::get_if<TReading>(&check.AsGiven);
    if (!given) {
        const TReading& reversed = std::get<TReading>(check.Reversed);
        lines.Bare(ResultOf(reversed));
        lines.Add("reading", "reversed; as given no code, " +
                                 ShortRefusalText(std::get<TRefusal>(check.AsGiven)));
        AddReadingLines(lines, reversed);
        return lines.Utf8();
    }
    lines.Bare(ResultOf(*given));
    AddReadingLines(lines, *given);
    const auto* reversed = std::get_if<TReading>(&check.Reversed);
    if (!reversed) {
        lines.Add("reversed", "no code, " + ShortRefusalText(std::get<TRefusal>(check.Reversed)));
        return lines.Utf8();
    }
    if (reversed->Code == given->Code) {
        lines.Add("reversed", "the same bands; both ends read alike");
        return lines.Utf8();
    }
    lines.Add("reversed", ResultOf(*reversed));
    lines.Prefix("reversed ");
    AddReadingLines(lines, *reversed);
    lines.Prefix("");
    lines.Add("warning", "the bands read as a valid code from both ends");
    lines.Add("likelier", check.Likelier ? std::string(DirectionName(*check.Likelier)) + ": " +
                                               LikelierBecauseText(check)
                                         : UndecidedText(given->Code.Tail));
    return lines.Utf8();
}

std::string ZeroOhmText() {
    TLines lines;
    lines.Bare(OhmText({}));
    lines.Add("bands", std::string(CodeColorName(ZeroOhmColor)));
    lines.Add("zero-ohm link", "no tolerance");
    return lines.Utf8();
}

namespace {

// "10K Ohm (--smd 103)", "47 Ohm or 3.01 Ohm (--smd 47R)"
std::string AsMarkingText(const TMarking& marking) {
    return MarkingValuesText(marking.Readings) + " (--smd " + marking.Text + ")";
}

} // namespace

std::string ValueText(const TValueFacts& facts) {
    TLines lines;
    lines.Add("value", OhmText(facts.Value));
    if (facts.Letter == TScaleLetter::Milli)
        lines.Add("note", std::string(MilliNoteText()));
    if (facts.Codes) {
        lines.Add("series", SeriesText(facts.Codes->Containing));
        if (facts.Value < LeastCodedValue())
            lines.Add("band codes", "none below " + OhmText(LeastCodedValue()));
        for (const TShapeEncoding& e : facts.Codes->Codes)
            AddShapeLines(lines, e);
    } else {
        lines.Add("zero-ohm link", std::string(CodeColorName(ZeroOhmColor)));
    }
    lines.Add("smd", facts.Markings.empty() ? "none" : Joined(facts.Markings, ", "));
    if (facts.AsMarking)
        lines.Add("as marking", AsMarkingText(*facts.AsMarking));
    return lines.Utf8();
}

std::string MarkingText(const TMarking& marking) {
    TLines lines;
    for (const TMarkingReading& r : marking.Readings) {
        const bool first = &r == &marking.Readings.front();
        if (first)
            lines.Bare(MarkingValueLine(r));
        else
            lines.Add("or", MarkingValueLine(r));
        lines.Prefix(first ? "" : "or ");
        lines.Add("marking", MarkingKindText(marking.Text, r));
        lines.Add("series", SeriesText(SeriesContaining(r.Value)));
        lines.Prefix("");
    }
    if (marking.Readings.size() > 1)
        lines.Add("warning", "the marking reads two ways");
    return lines.Utf8();
}
