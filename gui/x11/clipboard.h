#pragma once
#include <X11/Xlib.h>

#include <string>

// The CLIPBOARD selection, offered by the window from a copy until another client takes
// it, as the X selection conventions (ICCCM) describe: the text as UTF8_STRING, STRING
// (ISO 8859-1) and TEXT, with TARGETS, TIMESTAMP and MULTIPLE; every other target, and
// every request while nothing is offered, is refused.
class TX11Clipboard {
  public:
    TX11Clipboard(Display* d, Window w) : display_(d), window_(w) {}

    // Takes the selection with this Windows-1252 text at `time`, the server time of the
    // key press that asked for the copy.
    void Own(const std::string& text, Time time);
    // Another client took the selection: nothing is offered any more.
    void Lost(const XSelectionClearEvent& e);
    // Converts the selection for a requestor, or refuses, and tells it which.
    void Answer(const XSelectionRequestEvent& request);

  private:
    struct TSelectionAtoms {
        Atom Clipboard, Targets, Timestamp, Multiple, Text, Utf8String, AtomPair;
    };
    bool Offers(const XSelectionRequestEvent& request) const;
    bool Convert(Window requestor, Atom target, Atom property);
    bool ConvertMultiple(Window requestor, Atom property);

    Display* display_;
    Window window_;
    TSelectionAtoms atoms_{}; // interned at the first copy: until then nothing asks for them
    bool owned_ = false;
    Time since_ = 0;     // when the selection was taken
    std::string utf8_;   // the text in UTF-8
    std::string latin1_; // and in ISO 8859-1
};
