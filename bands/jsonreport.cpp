// The report as one JSON object on one line, for scripts.
#include "bands/report.h"

#include "bands/notes.h"
#include "bands/texts.h"
#include "model/cp1252.h"

#include <algorithm>
#include <utility>

namespace {

// JSON values, written as UTF-8 from Windows-1252 texts.
std::string JsonString(std::string_view cp1252) {
    std::string out = "\"";
    for (char c : Utf8FromCp1252(cp1252)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// open, body, close; appended one after the other, which also keeps GCC 12's -Wrestrict
// false alarm on a string put in front of another away.
std::string Enclosed(char open, const std::string& body, char close) {
    std::string out(1, open);
    out.append(body).push_back(close);
    return out;
}

std::string JsonStrings(const std::vector<std::string>& items) {
    std::vector<std::string> quoted;
    quoted.reserve(items.size());
    for (const std::string& s : items)
        quoted.push_back(JsonString(s));
    return Enclosed('[', Joined(quoted, ","), ']');
}

// An object from "key", value pairs whose values are JSON already.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::vector<std::string> items;
    items.reserve(members.size());
    for (const auto& [key, value] : members)
        items.push_back(JsonString(key) + ":" + value);
    return Enclosed('{', Joined(items, ","), '}');
}

// "four-band" as a key: "four_band".
std::string JsonKey(std::string_view name) {
    std::string key(name);
    std::ranges::replace(key, '-', '_');
    return key;
}

std::string JsonBool(bool b) {
    return b ? "true" : "false";
}

// The standard series after the one the tolerance calls for.
std::vector<std::string> AlsoStandard(const std::vector<TSeries>& called) {
    return SeriesNames({called.begin() + 1, called.end()});
}

std::string JsonReading(const TReading& r) {
    const TSeriesFit fit = SeriesFitOf(r.Value, r.Tolerance);
    const TRange range = ToleranceRange(r);
    std::vector<std::pair<std::string, std::string>> members{
        {"valid", "true"},
        {"bands", JsonStrings(ColorNames(r.Code.Colors))},
        {"result", JsonString(ResultText(r.Value, r.Tolerance))},
        {"ohms", PlainText(r.Value)},
        {"tolerance_percent", PlainText(r.Tolerance)},
        {"range", JsonObject({{"low", PlainText(range.Low)},
                              {"high", PlainText(range.High)},
                              {"text", JsonString(RangeText(range))}})},
        {"series", JsonStrings(SeriesNames(fit.Containing))},
        {"tolerance_series", JsonString(SeriesName(fit.Called.front()))},
        {"tolerance_series_also", JsonStrings(AlsoStandard(fit.Called))},
        {"in_tolerance_series", JsonBool(fit.InCalled)},
        {"everyday_tolerance", JsonBool(Holds(TUsualFact::EverydayTolerance, r))},
        {"everyday_value", JsonBool(Holds(TUsualFact::EverydayValue, r))},
    };
    if (r.CoefficientPpm)
        members.emplace_back("temperature_coefficient_ppm_per_k",
                             std::to_string(*r.CoefficientPpm));
    members.emplace_back("notes", JsonStrings(CodeNotes(r)));
    return JsonObject(members);
}

std::string JsonRefusal(const TBandCode& code, const TRefusal& refusal) {
    return JsonObject({
        {"valid", "false"},
        {"bands", JsonStrings(ColorNames(code.Colors))},
        {"refused_band", std::to_string(refusal.Band)},
        {"role", JsonString(RoleName(refusal.Role))},
        {"colour", JsonString(CodeColorName(refusal.Color))},
        {"accepts", JsonStrings(AcceptedColors(refusal.Role))},
        {"message", JsonString(RefusalText(refusal))},
        {"reason", JsonString(ShortRefusalText(refusal))},
    });
}

std::string JsonFactKeys(const std::vector<TUsualFact>& facts) {
    std::vector<std::string> keys;
    keys.reserve(facts.size());
    for (TUsualFact f : facts)
        keys.emplace_back(UsualFactKey(f));
    return JsonStrings(keys);
}

std::string JsonSide(const std::variant<TReading, TRefusal>& side, const TBandCode& code) {
    if (const auto* r = std::get_if<TReading>(&side))
        return JsonReading(*r);
    return JsonRefusal(code, std::get<TRefusal>(side));
}

std::string JsonShape(const TShapeEncoding& e) {
    std::vector<std::pair<std::string, std::string>> members;
    std::vector<std::string> notes;
    if (const auto* why = std::get_if<TNoCode>(&e.Code)) {
        members = {{"code", "false"}, {"why", JsonString(NoCodeText(*why))}};
    } else {
        const TReading reading = std::get<TReading>(ReadCode(std::get<TBandCode>(e.Code)));
        members = {{"code", "true"},
                   {"bands", JsonStrings(ColorNames(reading.Code.Colors))},
                   {"result", JsonString(ResultText(reading.Value, reading.Tolerance))}};
        if (reading.CoefficientPpm)
            members.emplace_back("temperature_coefficient_ppm_per_k",
                                 std::to_string(*reading.CoefficientPpm));
        notes = WrittenCodeNotes(reading);
    }
    members.insert(members.end(),
                   {{"tolerance_percent", PlainText(e.Tolerance)},
                    {"tolerance_series", JsonString(SeriesName(e.Fit.Called.front()))},
                    {"tolerance_series_also", JsonStrings(AlsoStandard(e.Fit.Called))},
                    {"in_tolerance_series", JsonBool(e.Fit.InCalled)},
                    {"nearest", e.Nearest ? JsonObject({{"below", PlainText(e.Nearest->Below)},
                                                        {"above", PlainText(e.Nearest->Above)}})
                                          : "null"},
                    {"notes", JsonStrings(notes)}});
    return JsonObject(members);
}

} // namespace

std::string DecodeJson(const TDirectionCheck& check) {
    // The refusing side's code is the other side's reversed.
    const bool givenValid = std::holds_alternative<TReading>(check.AsGiven);
    const TBandCode valid = givenValid ? std::get<TReading>(check.AsGiven).Code
                                       : std::get<TReading>(check.Reversed).Code;
    const TBandCode asGiven = givenValid ? valid : Reversed(valid);
    const bool both = givenValid && std::holds_alternative<TReading>(check.Reversed);
    return JsonObject({
               {"layout", JsonString(CodeName({asGiven.Layout, asGiven.Tail}))},
               {"reading", JsonString(givenValid ? "as given" : "reversed")},
               {"as_given", JsonSide(check.AsGiven, asGiven)},
               {"reversed", JsonSide(check.Reversed, Reversed(asGiven))},
               {"both_valid", JsonBool(both)},
               {"same_both_ways", JsonBool(Reversed(asGiven) == asGiven)},
               {"likelier", check.Likelier ? JsonString(DirectionName(*check.Likelier)) : "null"},
               {"likelier_because",
                check.Likelier ? JsonString(UsualFactKey(check.Because.front())) : "null"},
               {"likelier_reasons", JsonFactKeys(check.Because)},
               {"likelier_despite", JsonFactKeys(check.Despite)},
           }) +
           "\n";
}

std::string ZeroOhmJson() {
    return JsonObject({
               {"layout", JsonString("one-band")},
               {"zero_ohm_link", "true"},
               {"bands", JsonStrings({std::string(CodeColorName(ZeroOhmColor))})},
               {"result", JsonString(OhmText({}))},
               {"ohms", PlainText({})},
           }) +
           "\n";
}

namespace {

std::string JsonMarkingReading(std::string_view marking, const TMarkingReading& r) {
    return JsonObject({
        {"ohms", PlainText(r.Value)},
        {"text", JsonString(OhmText(r.Value))},
        {"form", JsonString(MarkingFormName(r.Form))},
        {"kind", JsonString(MarkingKindText(marking, r))},
        {"tolerance_percent", r.Form == TMarkingForm::Eia96 ? PlainText(Eia96Tolerance) : "null"},
        {"series", JsonStrings(SeriesNames(SeriesContaining(r.Value)))},
    });
}

std::string JsonMarking(const TMarking& marking) {
    std::vector<std::string> readings;
    for (const TMarkingReading& r : marking.Readings)
        readings.push_back(JsonMarkingReading(marking.Text, r));
    return JsonObject({
        {"marking", JsonString(marking.Text)},
        {"ambiguous", JsonBool(marking.Readings.size() > 1)},
        {"readings", Enclosed('[', Joined(readings, ","), ']')},
    });
}

} // namespace

std::string ValueJson(const TValueFacts& facts) {
    std::vector<std::pair<std::string, std::string>> members{
        {"value", JsonObject({{"ohms", PlainText(facts.Value)},
                              {"text", JsonString(OhmText(facts.Value))}})},
        {"read_with_milli", JsonBool(facts.Letter == TScaleLetter::Milli)},
    };
    if (facts.Codes) {
        members.insert(members.end(),
                       {
                           {"series", JsonStrings(SeriesNames(facts.Codes->Containing))},
                           {"below_least_band_code", JsonBool(facts.Value < LeastCodedValue())},
                       });
        for (const TShapeEncoding& e : facts.Codes->Codes)
            members.emplace_back(JsonKey(CodeName(e.Shape)), JsonShape(e));
    } else {
        members.emplace_back(
            "zero_ohm_link",
            JsonObject({{"bands", JsonStrings({std::string(CodeColorName(ZeroOhmColor))})}}));
    }
    members.insert(members.end(),
                   {{"smd", JsonStrings(facts.Markings)},
                    {"as_marking", facts.AsMarking ? JsonMarking(*facts.AsMarking) : "null"}});
    return JsonObject(members) + "\n";
}

std::string MarkingJson(const TMarking& marking) {
    return JsonMarking(marking) + "\n";
}
