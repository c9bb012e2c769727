/*
 * Collects the MIME types announced for one data offer, one event each, and picks among them in
 * the caller's order of preference, not the offer's.
 */
#include "gui/wayland/offer.h"

#include <algorithm>

const wl_data_offer_listener TWaylandOffer::kListener = {
    [](void* data, wl_data_offer*, const char* type) {
        static_cast<TWaylandOffer*>(data)->types_.emplace_back(type);
    },
    [](void*, wl_data_offer*, std::uint32_t) {},
    [](void*, wl_data_offer*, std::uint32_t) {},
};

TWaylandOffer::TWaylandOffer(wl_data_offer* offer) : offer_(offer) {
    wl_data_offer_add_listener(offer_, &kListener, this);
}

// The result points into `wanted`, not into types_, so it lasts only as long as the caller's
// vector.
const std::string* TWaylandOffer::FirstOf(const std::vector<std::string>& wanted) const {
    for (const std::string& type : wanted)
        if (std::ranges::find(types_, type) != types_.end())
            return &type;
    return nullptr;
}
