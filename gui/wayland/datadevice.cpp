/*
 * Moves each data offer through the stages of a clipboard or a drag and reads the one that is
 * wanted. An offer waits in announced_ until an enter or selection event names it, and Take then
 * hands it to drag_ or selection_. A drop moves it on from drag_ to dropped_, where it stays while
 * its bytes are read. Paste and Drop have separate readers, and both pass what they get to
 * arrived_.
 */
#include "gui/wayland/datadevice.h"

#include <utility>

// The entries are matched by position, so their order must stay that of the protocol's events.
// `data` is the object given to wl_data_device_add_listener.
const wl_data_device_listener TWaylandDataDevice::kListener = {
    // data_offer: enter or selection tells which kind it is.
    [](void* data, wl_data_device*, wl_data_offer* offer) {
        static_cast<TWaylandDataDevice*>(data)->announced_ = std::make_unique<TWaylandOffer>(offer);
    },
    // enter
    [](void* data, wl_data_device*, std::uint32_t serial, wl_surface*, wl_fixed_t, wl_fixed_t,
       wl_data_offer* offer) { static_cast<TWaylandDataDevice*>(data)->Enter(serial, offer); },
    // leave
    [](void* data, wl_data_device*) {
        // A drop has already moved its offer to dropped_, so a leave that follows does not disturb
        // the read.
        auto* self = static_cast<TWaylandDataDevice*>(data);
        self->drag_.reset();
        self->dragType_ = nullptr;
    },
    // motion: the whole window takes the drop.
    [](void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    // drop
    [](void* data, wl_data_device*) { static_cast<TWaylandDataDevice*>(data)->Drop(); },
    // selection
    [](void* data, wl_data_device*, wl_data_offer* offer) {
        auto* self = static_cast<TWaylandDataDevice*>(data);
        // A null offer means that the clipboard is now empty. Take then returns null, and the
        // assignment lets go of the previous selection.
        self->selection_ = self->Take(offer);
    },
};

// device_ must be declared before clipboard_, which is built from it. dropTypes_ must not change
// afterwards, because dragType_ points into it.
TWaylandDataDevice::TWaylandDataDevice(wl_data_device_manager* manager, wl_seat* seat,
                                       TEventLoop& loop, std::vector<std::string> dropTypes,
                                       TArrived arrived)
    : device_(wl_data_device_manager_get_data_device(manager, seat)),
      clipboard_(manager, device_, loop), dropTypes_(std::move(dropTypes)),
      arrived_(std::move(arrived)), pasteRead_(loop), dropRead_(loop) {
    wl_data_device_add_listener(device_, &kListener, this);
}

TWaylandDataDevice::~TWaylandDataDevice() {
    // The release request exists only from a later version of the interface. For an older one,
    // just the client's proxy is destroyed.
    if (wl_data_device_get_version(device_) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        wl_data_device_release(device_);
    else
        wl_data_device_destroy(device_);
}

// The announced offer, when it is this one.
std::unique_ptr<TWaylandOffer> TWaylandDataDevice::Take(wl_data_offer* offer) {
    // An offer that does not match leaves announced_ as it was; a match empties it, so each offer
    // is taken once.
    if (!offer || !announced_ || announced_->Get() != offer)
        return nullptr;
    return std::move(announced_);
}

void TWaylandDataDevice::Paste(const std::vector<std::string>& types) {
    const std::string* type = selection_ ? selection_->FirstOf(types) : nullptr;
    if (!type)
        return;
    // The callback holds its own copy of the type, since `type` is a local pointer that it may
    // outlive. An empty result means that nothing is reported.
    pasteRead_.Start(selection_->Get(), *type,
                     [this, type = *type](std::optional<std::string> bytes) {
                         if (bytes)
                             arrived_({type, std::move(*bytes)});
                     });
}

// A drag in none of the drop types is refused; one in them is taken as a copy.
void TWaylandDataDevice::Enter(std::uint32_t serial, wl_data_offer* offer) {
    drag_ = Take(offer);
    dragType_ = drag_ ? drag_->FirstOf(dropTypes_) : nullptr;
    if (!drag_)
        return;
    // The raw offer is still valid here because drag_ now owns it. A null type tells the source
    // that nothing is accepted. The actions are sent only where the offer's version has that
    // request, as sending an unknown one is a protocol error.
    wl_data_offer_accept(offer, serial, dragType_ ? dragType_->c_str() : nullptr);
    if (dragType_ && wl_data_offer_get_version(offer) >= WL_DATA_OFFER_SET_ACTIONS_SINCE_VERSION)
        wl_data_offer_set_actions(offer, WL_DATA_DEVICE_MANAGER_DND_ACTION_COPY,
                                  WL_DATA_DEVICE_MANAGER_DND_ACTION_COPY);
}

// The drop is read; the source is told it is finished once the bytes are in.
void TWaylandDataDevice::Drop() {
    if (!drag_ || !dragType_)
        return;
    // Moving the offer out and clearing dragType_ together means that a later leave or a second
    // drop finds nothing to act on. The type is copied for the callback.
    dropped_ = std::move(drag_);
    const std::string type = *std::exchange(dragType_, nullptr);
    dropRead_.Start(dropped_->Get(), type, [this, type](std::optional<std::string> bytes) {
        // The finish request needs the offer, so it goes out before dropped_ is reset. The bytes
        // are handed on last.
        if (wl_data_offer_get_version(dropped_->Get()) >= WL_DATA_OFFER_FINISH_SINCE_VERSION)
            wl_data_offer_finish(dropped_->Get());
        dropped_.reset();
        if (bytes)
            arrived_({type, std::move(*bytes)});
    });
}
