#pragma once
#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>

// Reading a selection's contents from the client that owns it, as the X selection
// conventions (ICCCM) describe: the owner writes them into a property of the window,
// the large ones in pieces (INCR), each of which the window deletes to ask for the next.
class TX11SelectionRead {
  public:
    // The contents, or none when the owner refused or there is none. Items of 32 bits come
    // as Xlib gives them, one unsigned long each; those of 8 bits as they are.
    using TDone = std::function<void(std::optional<std::string> bytes)>;

    // `property`: the name of the window's property that the contents pass through, one
    // for each reader of the window.
    TX11SelectionRead(Display* d, Window w, const char* property)
        : display_(d), window_(w), propertyName_(property) {}

    // Asks the owner of `selection` for it as `target`, with the server time of the input
    // that asked; `done` is called once the contents have arrived. A reading still under
    // way is dropped.
    void Start(Atom selection, Atom target, Time time, TDone done);
    // Takes the events of the reading (SelectionNotify, and PropertyNotify for the
    // pieces); false for any other event.
    bool Handle(const XEvent& e);

  private:
    void Arrived(const XSelectionEvent& e);
    void PieceArrived();
    std::optional<std::string> Take(Atom& type);
    void End(std::optional<std::string> bytes);

    Display* display_;
    Window window_;
    const char* propertyName_;
    Atom property_ = None, incr_ = None; // interned at the first reading
    Atom selection_ = None, target_ = None;
    bool pieces_ = false; // the contents arrive in pieces
    std::string bytes_;   // of the pieces so far
    TDone done_;          // while a reading is under way
};
