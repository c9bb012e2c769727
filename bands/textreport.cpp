// The report as text: one fact a line, "key: value", greppable.
#include "bands/report.h"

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

void AddReadingLines(TLines& lines, const TReading& r) {
    const TSeriesFit fit = SeriesFitOf(r.Value, r.Tolerance);
    lines.Add("bands", Joined(ColorNames(r.Code.Colors), " "));
    lines.Add("range", RangeText(ToleranceRange(r)));
    lines.Add("series", fit.Containing.empty() ? "none" : Joined(SeriesNames(fit.Containing), " "));
    lines.Add("tolerance series", CalledText(fit.Called, r.Tolerance, fit.InCalled));
}

void AddLayoutLines(TLines& lines, const TLayoutEncoding& e) {
    lines.Prefix(std::string(LayoutName(e.Layout)));
    if (std::holds_alternative<TNoCode>(e.Code)) {
        lines.Add("", "none, " + NoCodeText(std::get<TNoCode>(e.Code)));
    } else {
        const TBandCode& code = std::get<TBandCode>(e.Code);
        lines.Add("", Joined(ColorNames(code.Colors), " "));
        lines.Add(" result", ResultLine(std::get<TReading>(ReadCode(code)).Resistor));
    }
    lines.Add(" tolerance series", CalledText(e.Called, e.Tolerance, e.InCalled));
    if (e.Nearest)
        lines.Add(" nearest",
                  OhmText(e.Nearest->Below) + " below, " + OhmText(e.Nearest->Above) + " above");
    lines.Prefix("");
}

} // namespace

std::string DecodeText(const TDirectionCheck& check) {
    TLines lines;
    const auto* given = std::get_if<TReading>(&check.AsGiven);
    if (!given) {
        const TReading& reversed = std::get<TReading>(check.Reversed);
        lines.Bare(ResultLine(reversed.Resistor));
        lines.Add("reading", "reversed; as given no code, " +
                                 ShortRefusalText(std::get<TRefusal>(check.AsGiven)));
        AddReadingLines(lines, reversed);
        return lines.Utf8();
    }
    lines.Bare(ResultLine(given->Resistor));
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
    lines.Add("reversed", ResultLine(reversed->Resistor));
    lines.Prefix("reversed ");
    AddReadingLines(lines, *reversed);
    lines.Prefix("");
    lines.Add("warning", "the bands read as a valid code from both ends");
    lines.Add("likelier", check.Likelier ? std::string(DirectionName(*check.Likelier)) + ": " +
                                               std::string(LikelierBecauseText())
                                         : std::string(UndecidedText()));
    return lines.Utf8();
}

std::string EncodeText(const TEncoding& e) {
    TLines lines;
    lines.Add("value", OhmText(e.Value));
    lines.Add("series", e.Containing.empty() ? "none" : Joined(SeriesNames(e.Containing), " "));
    AddLayoutLines(lines, e.Four);
    AddLayoutLines(lines, e.Five);
    return lines.Utf8();
}
