#include "gui/x11/selectionread.h"

#include "gui/x11/toplevel.h"

#include <utility>

namespace {

// More than any picture the program reads; a larger selection is dropped.
constexpr std::size_t kMostBytes = 256u << 20;
// The most 32-bit units one property read asks for; the reply brings what there is.
constexpr long kReadLength = kMostBytes / 4;

} // namespace

void TX11SelectionRead::Start(Atom selection, Atom target, Time time, TDone done) {
    if (property_ == None) {
        const char* names[] = {propertyName_, "INCR"};
        Atom a[2];
        XInternAtoms(display_, const_cast<char**>(names), 2, False, a);
        property_ = a[0];
        incr_ = a[1];
        // The pieces of a large selection are announced as changes of the property.
        XSelectInput(display_, window_, kX11TopLevelEvents | PropertyChangeMask);
    }
    selection_ = selection;
    target_ = target;
    pieces_ = false;
    bytes_.clear();
    done_ = std::move(done);
    XDeleteProperty(display_, window_, property_);
    XConvertSelection(display_, selection, target, property_, window_, time);
}

bool TX11SelectionRead::Handle(const XEvent& e) {
    if (e.type == SelectionNotify && e.xselection.requestor == window_ && done_ && !pieces_ &&
        e.xselection.selection == selection_ && e.xselection.target == target_) {
        Arrived(e.xselection);
        return true;
    }
    if (e.type == PropertyNotify && e.xproperty.window == window_ && property_ != None &&
        e.xproperty.atom == property_) {
        if (done_ && pieces_ && e.xproperty.state == PropertyNewValue)
            PieceArrived();
        return true;
    }
    return false;
}

void TX11SelectionRead::Arrived(const XSelectionEvent& e) {
    if (e.property == None)
        return End(std::nullopt);
    Atom type = None;
    std::optional<std::string> bytes = Take(type);
    if (type != incr_)
        return End(std::move(bytes));
    // Deleting the property (Take did) asks the owner for the first piece.
    pieces_ = true;
}

// An empty piece ends the contents.
void TX11SelectionRead::PieceArrived() {
    Atom type = None;
    const std::optional<std::string> piece = Take(type);
    if (!piece || bytes_.size() + piece->size() > kMostBytes)
        return End(std::nullopt);
    if (piece->empty())
        return End(std::exchange(bytes_, {}));
    bytes_ += *piece;
}

// Reads the property and deletes it; none when it is missing or too large.
std::optional<std::string> TX11SelectionRead::Take(Atom& type) {
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window_, property_, 0, kReadLength, True, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success)
        return std::nullopt;
    std::optional<std::string> bytes;
    // Xlib gives 32-bit items as longs, whatever the size of a long; 16-bit ones are of
    // no use here.
    const std::size_t size = format == 8 ? 1 : format == 32 ? sizeof(unsigned long) : 0;
    if (after == 0 && type != None && size > 0)
        bytes = std::string(reinterpret_cast<const char*>(data), count * size);
    if (data)
        XFree(data);
    if (after != 0)
        XDeleteProperty(display_, window_, property_);
    return bytes;
}

void TX11SelectionRead::End(std::optional<std::string> bytes) {
    pieces_ = false;
    bytes_.clear();
    std::exchange(done_, nullptr)(std::move(bytes));
}
