#include "window/photoreading.h"

#include "bands/photo/decide.h"
#include "bands/photo/sight.h"
#include "module/loader.h"

TPhotoReading ReadPhoto(const std::string& bytes) {
    std::string error;
    static TReadPhotoBytes* const read =
        LoadModuleFunction<TReadPhotoBytes>("ohmerly-photo.so", ReadPhotoBytesEntry, error);
    if (!read)
        return {false, {}, 0, "the photo reader is not installed"};
    TPhotoSight sight;
    read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sight);
    if (sight.Outcome != TPhotoSight::TOutcome::Seen)
        return {false, {}, 0, sight.Why};
    const TPhotoDecision decision = DecideCode(sight);
    if (!decision.Sure)
        return {false, {}, 0, decision.Why};
    return {true, decision.Guesses.front().Colors, decision.Guesses.front().Confidence, {}};
}
