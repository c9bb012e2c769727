#include "gui/wayland/seat.h"

#include "gui/wayland/window.h"

TWaylandSeat::TWaylandSeat(TWaylandConnection& connection, TWaylandWindow& window, TEventLoop& loop)
    : connection_(connection), globals_(connection.Globals()), window_(window), loop_(loop) {
    if (!globals_.Seat)
        return;
    if (globals_.DataDevices)
        data_ = std::make_unique<TWaylandDataDevice>(
            globals_.DataDevices, globals_.Seat, loop_, window_.DropTypes(),
            [this](const TArrivedData& data) { window_.DataArrived(data); });
    connection_.OnSeatCapabilities = [this] { Capabilities(connection_.SeatCapabilities()); };
    window_.OnScale = [this] {
        if (cursor_)
            cursor_->Rescale();
    };
    Capabilities(connection_.SeatCapabilities());
}

TWaylandSeat::~TWaylandSeat() {
    connection_.OnSeatCapabilities = nullptr;
    window_.OnScale = nullptr;
}

void TWaylandSeat::Capabilities(std::uint32_t capabilities) {
    wl_seat* seat = globals_.Seat;
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (pointer && !pointer_) {
        if (!cursor_)
            cursor_.emplace(connection_, window_, loop_);
        pointer_ = std::make_unique<TWaylandPointer>(wl_seat_get_pointer(seat), window_, *cursor_);
    } else if (!pointer) {
        pointer_.reset();
    }
    if (keyboard && !keyboard_)
        keyboard_ = std::make_unique<TWaylandKeyboard>(wl_seat_get_keyboard(seat), keymaps_,
                                                       window_, loop_);
    else if (!keyboard)
        keyboard_.reset();
}

void TWaylandSeat::Offer(const std::string& text, std::uint32_t serial) {
    if (data_)
        data_->Offer(text, serial);
}

void TWaylandSeat::Paste(const std::vector<std::string>& types) {
    if (data_)
        data_->Paste(types);
}
