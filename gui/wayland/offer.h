#pragma once
#include <wayland-client.h>

#include <string>
#include <vector>

// Data another client offers, on the clipboard or in a drag: the MIME types it comes in,
// learnt as the compositor announces them. Destroying it lets the offer go.
class TWaylandOffer {
  public:
    explicit TWaylandOffer(wl_data_offer* offer);
    ~TWaylandOffer() { wl_data_offer_destroy(offer_); }
    TWaylandOffer(const TWaylandOffer&) = delete;
    TWaylandOffer& operator=(const TWaylandOffer&) = delete;

    wl_data_offer* Get() const { return offer_; }
    // The first of `wanted` it offers; null when it offers none of them.
    const std::string* FirstOf(const std::vector<std::string>& wanted) const;

  private:
    static const wl_data_offer_listener kListener;
    wl_data_offer* offer_;
    std::vector<std::string> types_;
};
