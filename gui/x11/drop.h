#pragma once
#include "gui/host.h"
#include "gui/x11/connection.h"
#include "gui/x11/selectionread.h"

#include <string>
#include <vector>

// What is dropped on the window, as the drag-and-drop protocol XDND describes: the window
// accepts a drag that offers one of the form's drop types, and once it is dropped reads
// the drag's selection in the first of them.
class TX11Drop {
  public:
    using TArrived = std::function<void(const TArrivedData& data)>;

    TX11Drop(Display* d, Window w, const TX11Atoms& atoms, std::vector<std::string> types,
             TArrived arrived)
        : display_(d), window_(w), atoms_(atoms), types_(std::move(types)),
          read_(d, w, "OHMERLY_DROP"), arrived_(std::move(arrived)) {}

    // Takes the drag's messages and the reading's events; false for any other event.
    bool Handle(const XEvent& e);

  private:
    void Enter(const XClientMessageEvent& e);
    std::vector<Atom> Offered(const XClientMessageEvent& e) const;
    void Position(const XClientMessageEvent& e);
    void Drop(const XClientMessageEvent& e);
    void Send(Window to, Atom type, long l1, long l2, long l3, long l4);

    Display* display_;
    Window window_;
    const TX11Atoms& atoms_;
    std::vector<std::string> types_;
    std::vector<Atom> typeAtoms_; // interned at the first drag
    TX11SelectionRead read_;
    TArrived arrived_;
    Window source_ = None;   // of the drag over the window
    std::size_t chosen_ = 0; // the index of the type it is read in; past the end: none
};
