// The photo reader as a module of its own: the program loads it, and with it the image
// libraries, only to read a photo.
#include "bands/photo/balance.h"
#include "bands/photo/body.h"
#include "bands/photo/picture.h"
#include "bands/photo/profile.h"
#include "bands/photo/sight.h"
#include "bands/photo/views.h"
#include "module/export.h"

namespace {

// Each stage that can fail hands back either its result or a reason; a reason ends the reading and
// becomes sight.Why.
void Read(std::variant<cv::Mat3b, std::string> picture, TPhotoSight& sight) {
    if (auto* why = std::get_if<std::string>(&picture)) {
        sight = {TPhotoSight::TOutcome::NotPicture, std::move(*why), {}, {}};
        return;
    }
    auto found = FindBody(std::get<cv::Mat3b>(picture));
    if (auto* why = std::get_if<std::string>(&found)) {
        sight = {TPhotoSight::TOutcome::NoResistor, std::move(*why), {}, {}};
        return;
    }
    TBody& body = std::get<TBody>(found);
    // The result also tells ViewsOf whether the light's colour is settled or must be treated as
    // unknown.
    const bool balanced = Balance(body);
    const TProfile profile = ProfileOf(body.Strip);
    const TBandRuns runs = BandRunsOf(profile);
    const double length = static_cast<double>(profile.size());
    std::vector<cv::Vec3f> colours;
    for (const TBandRun& run : runs.Bands)
        colours.push_back(run.Lab);
    // With no bands there are no views either, and the loop over the bands below then never
    // reaches views.front().
    const std::vector<TView> views =
        colours.empty() ? std::vector<TView>{}
                        : ViewsOf(colours, runs.Body, balanced ? TLight::Known : TLight::Unknown);
    // Drops whatever the caller's object held, so that the lists filled below start empty.
    sight = {};
    sight.Cropped = !body.Ground;
    for (const TView& view : views)
        sight.Views.push_back(view.Weight);
    for (std::size_t i = 0; i < runs.Bands.size(); ++i) {
        // The colour reported is the one under the first view only, while the likelihoods are kept
        // for every view.
        const cv::Vec3f& lab = views.front().Labs[i];
        // Positions become shares of the body's length: in a profile of 200 columns, a band from
        // 50 to 60 runs from 0.25 to 0.3.
        TBandSight band{
            {}, {lab[0], lab[1], lab[2]}, runs.Bands[i].Start / length, runs.Bands[i].End / length};
        // Likelihoods follow the order of sight.Views, so entry k belongs to weight k.
        for (const TView& view : views)
            band.Likelihood.push_back(view.Likelihoods[i]);
        sight.Bands.push_back(std::move(band));
    }
}

// Replaces the whole sight, so nothing half filled remains; the outcome makes PhotoRead report an
// unsure reading with this reason.
void Failed(const std::exception& e, TPhotoSight& sight) {
    sight = {
        TPhotoSight::TOutcome::NoResistor, std::string("the reader failed: ") + e.what(), {}, {}};
}

} // namespace

extern "C" OHMERLY_FOR_MODULES void OhmerlyReadPhoto(const char* path, TPhotoSight& sight) {
    // No exception may cross into the program: OpenCV reports its failures with them.
    try {
        Read(DecodePicture(path), sight);
    } catch (const std::exception& e) {
        Failed(e, sight);
    }
}

extern "C" OHMERLY_FOR_MODULES void OhmerlyReadPhotoBytes(const unsigned char* bytes,
                                                          std::size_t size, TPhotoSight& sight) {
    try {
        // The bytes are copied inside the try, so a failed allocation is reported like any other
        // failure.
        Read(DecodePicture(std::vector<unsigned char>(bytes, bytes + size)), sight);
    } catch (const std::exception& e) {
        Failed(e, sight);
    }
}
