#pragma once
#include "gui/x11/pixelformat.h"

#include <X11/Xlib.h>

#include <optional>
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

// A connection to the X server named by $DISPLAY whose default visual is TrueColor, of any
// depth. From the moment it is open, a lost connection or a request the server refuses
// writes one line to standard error and ends the process with status 1; errors about a
// window or drawable that another client destroyed are ignored.
class TDisplay {
  public:
    // Connects; on failure Get() is null and Error() says why, in a few words.
    TDisplay();
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    Display* Get() const { return display_; }
    const TAtoms& Atoms() const { return atoms_; }
    // The device scale that the server's Xft.dpi resource asks for; 1 without one.
    int DeviceScale() const { return scale_; }
    // The device scale that the root window's resources ask for now, read from the server
    // (DeviceScale is the one they asked for when the connection opened).
    int CurrentDeviceScale() const;
    const std::string& Error() const { return error_; }
    // How bitmap pixels become the default visual's; only while Get() is not null.
    const TPixelConverter& Pixels() const { return *pixels_; }

  private:
    std::optional<TPixelFormat> DefaultVisualFormat() const;

    Display* display_ = nullptr;
    TAtoms atoms_{};
    std::optional<TPixelConverter> pixels_;
    int scale_ = 1;
    std::string error_;
};
