#pragma once
#include "gui/host.h"
#include "gui/wayland/clipboard.h"
#include "gui/wayland/offer.h"
#include "gui/wayland/offerread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEventLoop;

// The seat's data device: the clipboard the window offers (TWaylandClipboard), the one
// another client offers, which a paste reads, and the data dragged onto the window, which
// it accepts in one of the form's drop types and reads once dropped.
class TWaylandDataDevice {
  public:
    // `arrived` takes what a paste or a drop brought, with its type.
    using TArrived = std::function<void(const TArrivedData& data)>;

    TWaylandDataDevice(wl_data_device_manager* manager, wl_seat* seat, TEventLoop& loop,
                       std::vector<std::string> dropTypes, TArrived arrived);
    ~TWaylandDataDevice();
    TWaylandDataDevice(const TWaylandDataDevice&) = delete;
    TWaylandDataDevice& operator=(const TWaylandDataDevice&) = delete;

    // Offers this Windows-1252 text, for the input event with `serial` that asked for it.
    void Offer(const std::string& text, std::uint32_t serial) { clipboard_.Offer(text, serial); }
    // Reads the clipboard in the first of `types` it offers; nothing when it offers none.
    void Paste(const std::vector<std::string>& types);

  private:
    static const wl_data_device_listener kListener;
    std::unique_ptr<TWaylandOffer> Take(wl_data_offer* offer);
    void Enter(std::uint32_t serial, wl_data_offer* offer);
    void Drop();

    wl_data_device* device_;
    TWaylandClipboard clipboard_;
    std::vector<std::string> dropTypes_;
    TArrived arrived_;
    std::unique_ptr<TWaylandOffer> announced_; // an offer not yet known as either kind
    std::unique_ptr<TWaylandOffer> selection_; // the clipboard's, while there is one
    std::unique_ptr<TWaylandOffer> drag_;      // over the window
    const std::string* dragType_ = nullptr;    // of dropTypes_, that the drag is taken in
    std::unique_ptr<TWaylandOffer> dropped_;   // being read
    TWaylandOfferRead pasteRead_, dropRead_;
};
