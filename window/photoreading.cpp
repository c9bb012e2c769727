#include "window/photoreading.h"

#include "bands/photo/decide.h"
#include "bands/photo/sight.h"
#include "module/loader.h"

#include <cmath>

namespace {

// "97%": never rounded up to a certainty the reader does not have.
std::string Percent(double confidence) {
    return std::to_string(static_cast<int>(std::floor(confidence * 100))) + "%";
}

std::string Names(const std::vector<int>& colors) {
    std::string names;
    for (const int c : colors) {
        if (!names.empty())
            names += ' ';
        names += ColorName[static_cast<std::size_t>(c)];
    }
    return names;
}

TPhotoPlacement NotRead(const std::string& why) {
    return {false, TLayout::FiveBand, {}, "photo not read: " + why};
}

} // namespace

TPhotoPlacement ReadPhotoFor(const std::string& bytes, TLayout now) {
    std::string error;
    static TReadPhotoBytes* const read =
        LoadModuleFunction<TReadPhotoBytes>("ohmerly-photo.so", ReadPhotoBytesEntry, error);
    if (!read)
        return NotRead("the photo reader is not installed");
    TPhotoSight sight;
    read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sight);
    if (sight.Outcome != TPhotoSight::TOutcome::Seen)
        return NotRead(sight.Why);
    const TPhotoDecision decision = DecideCode(sight);
    if (!decision.Sure)
        return NotRead(decision.Why);
    const TGuess& best = decision.Guesses.front();
    const std::string said =
        "photo read, " + Percent(best.Confidence) + " sure: " + Names(best.Colors);
    TPhotoPlacement placed = PlacePhotoBands(best.Colors, now);
    if (!placed.Painted)
        placed.Note = said + "; not painted: " + placed.Note;
    else
        placed.Note = placed.Note.empty() ? said : said + "; " + placed.Note;
    return placed;
}
