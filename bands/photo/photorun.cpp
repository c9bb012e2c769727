/*
 * Runs the photo reader and turns what it saw into the program's output and status. PhotoRead
 * loads the reader, lets it fill a TPhotoSight and passes that to DecideCode; a sure decision goes
 * to Read, which has RunBands decode the colours, and anything less goes to Unsure. A reader that
 * cannot be loaded or a file that is no picture ends earlier with status 2.
 */
#include "bands/photo/photorun.h"

#include "bands/photo/decide.h"
#include "bands/photo/load.h"
#include "bands/quoted.h"
#include "bands/texts.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The status of a photo the reader is not sure of.
constexpr int UnsureStatus = 3;

// "97%": never rounded up to a certainty the reader does not have.
std::string Percent(double confidence) {
    return std::to_string(static_cast<int>(std::floor(confidence * 100))) + "%";
}

std::string JsonNumber(double confidence) {
    char text[16];
    // Cut to three places before printing, as %.3f alone would round 0.9996 up to 1.000.
    std::snprintf(text, sizeof text, "%.3f", std::floor(confidence * 1000) / 1000);
    return text;
}

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Control characters are dropped, not escaped, so a line break in a reason vanishes. The
        // cast keeps UTF-8 bytes from 0x80 up, which would be negative where char is signed.
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

// "[" items "]", appended one after the other, which also keeps GCC 12's -Wrestrict false
// alarm on a string put in front of another away.
std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    out.append(Joined(items, ",")).push_back(']');
    return out;
}

std::string JsonColors(const std::vector<int>& colors) {
    std::vector<std::string> names;
    for (const std::string& name : ColorNames(colors))
        names.push_back(JsonText(name));
    return JsonList(names);
}

// [{"bands": [...], "confidence": 0.12}, ...] of the guesses from the given one on.
std::string JsonGuesses(const std::vector<TGuess>& guesses, std::size_t from) {
    // A start at or past the end gives "[]", as when Read skips the best guess and there is no
    // other.
    std::vector<std::string> items;
    for (std::size_t i = from; i < guesses.size(); ++i)
        items.push_back("{\"bands\":" + JsonColors(guesses[i].Colors) +
                        ",\"confidence\":" + JsonNumber(guesses[i].Confidence) + "}");
    return JsonList(items);
}

std::string GuessLine(std::string_view key, const TGuess& guess) {
    return std::string(key) + ": " + Joined(ColorNames(guess.Colors), " ") + ", " +
           Percent(guess.Confidence) + " sure\n";
}

constexpr std::string_view UnseenText =
    "no tolerance band seen; the wide space past the last band may hold a faint one";

TRunResult Unsure(const TPhotoDecision& d, bool json) {
    if (json)
        return {UnsureStatus,
                "{\"read\":false,\"reason\":" + JsonText(d.Why) +
                    ",\"guesses\":" + JsonGuesses(d.Guesses, 0) + "}\n",
                ""};
    std::string out = "photo: unsure, " + d.Why + "\n";
    for (const TGuess& g : d.Guesses)
        out += GuessLine("guess", g);
    return {UnsureStatus, out, ""};
}

// Needs at least one guess, the likeliest first, since front() is taken unchecked.
TRunResult Read(const TPhotoDecision& d, bool json) {
    const TGuess& best = d.Guesses.front();
    const std::vector<std::string> names = ColorNames(best.Colors);
    // The views point into names, which must stay alive and unchanged until RunBands returns.
    std::vector<std::string_view> args(names.begin(), names.end());
    if (json)
        args.insert(args.begin(), "--json");
    TRunResult decoded = RunBands(args);
    // A failed decoding is returned as it is, without the photo's lines or keys.
    if (decoded.Status != 0)
        return decoded;
    if (json) {
        // The decoding's own object, with the photo's keys put in front.
        const std::string photo =
            "{\"read\":true,\"bands\":" + JsonColors(best.Colors) +
            ",\"confidence\":" + JsonNumber(best.Confidence) +
            ",\"alternatives\":" + JsonGuesses(d.Guesses, 1) +
            ",\"tolerance_band_seen\":" + (d.ToleranceUnseen ? "false" : "true") + ",";
        // The photo part ends in a comma and substr(1) drops the decoding's opening brace: {"x":1}
        // becomes {"read":true,...,"x":1}. This relies on Out starting with the brace and holding
        // at least one key.
        return {0, photo + decoded.Out.substr(1), ""};
    }
    std::string out = "photo: read, " + Percent(best.Confidence) + " sure\n" + decoded.Out;
    for (std::size_t i = 1; i < d.Guesses.size(); ++i)
        out += GuessLine("alternative", d.Guesses[i]);
    if (d.ToleranceUnseen)
        out += "photo: " + std::string(UnseenText) + "\n";
    return {0, out, ""};
}

} // namespace

TRunResult PhotoRead(std::string_view path, bool json) {
    const auto reader = LoadPhotoReader();
    if (const auto* why = std::get_if<std::string>(&reader))
        return {2, "", "ohmerly-bands: " + *why + "\n"};
    TPhotoSight sight;
    // A string_view need not end in a null character, so the path is copied; the temporary lives
    // until the call returns.
    std::get<TReadPhoto>(reader)(std::string(path).c_str(), sight);
    switch (sight.Outcome) {
    case TPhotoSight::TOutcome::NotPicture:
        return {2, "",
                "ohmerly-bands: cannot read " + Quoted(path) + " as a picture: " + sight.Why +
                    "\n"};
    case TPhotoSight::TOutcome::NoResistor:
        // Failures caught inside the reader arrive here too, so they end with status 3 and no
        // guesses, not with status 2.
        return Unsure({false, sight.Why, {}, false}, json);
    case TPhotoSight::TOutcome::Seen:
        break;
    }
    const TPhotoDecision decision = DecideCode(sight);
    return decision.Sure ? Read(decision, json) : Unsure(decision, json);
}
