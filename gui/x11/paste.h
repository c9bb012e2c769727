#pragma once
#include "gui/host.h"
#include "gui/x11/selectionread.h"

#include <string>
#include <vector>

// What the form asks to paste: the CLIPBOARD selection's targets are asked for first, then
// its contents in the first of the form's types among them.
class TX11Paste {
  public:
    // `arrived` takes the contents with their type.
    using TArrived = std::function<void(const TArrivedData& data)>;

    TX11Paste(Display* d, Window w, TArrived arrived)
        : display_(d), read_(d, w, "OHMERLY_PASTE"), arrived_(std::move(arrived)) {}

    // At `time`, the server time of the key press that asked.
    void Paste(const std::vector<std::string>& types, Time time);
    bool Handle(const XEvent& e) { return read_.Handle(e); }

  private:
    void TargetsArrived(const std::string& targets, Time time);

    Display* display_;
    TX11SelectionRead read_;
    TArrived arrived_;
    Atom clipboard_ = None, targets_ = None; // interned at the first paste
    std::vector<std::string> types_;         // of the paste under way
    std::vector<Atom> typeAtoms_;
};
