#pragma once
#include <X11/Xlib.h>

#include <string>

// The atoms the host uses, interned together in one round trip.
struct TAtoms {
    Atom WmProtocols;
    Atom WmDeleteWindow;
    Atom NetWmName;
    Atom NetWmIcon;
    Atom NetWmPid;
    Atom Utf8String;
};

// A connection to the X server named by $DISPLAY whose default visual stores pixels the
// way TBitmap does (24-bit TrueColor, 32 bits a pixel), so pixels go out unconverted.
// From the moment it is open, a lost connection writes one line to standard error and
// ends the process with status 1.
class TDisplay {
  public:
    // Connects; on failure Get() is null and Error() says why, in a few words.
    TDisplay();
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    Display* Get() const { return display_; }
    const TAtoms& Atoms() const { return atoms_; }
    const std::string& Error() const { return error_; }

  private:
    bool HasBitmapVisual() const;

    Display* display_ = nullptr;
    TAtoms atoms_{};
    std::string error_;
};
