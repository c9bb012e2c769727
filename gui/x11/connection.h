#pragma once
#include "gui/x11/pixelformat.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>

// The atoms the host uses, interned together in one round trip.
struct TX11Atoms {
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
class TX11Connection {
  public:
    // Connects; on failure Get() is null and Error() says why, in a few words.
    TX11Connection();
    ~TX11Connection();
    TX11Connection(const TX11Connection&) = delete;
    TX11Connection& operator=(const TX11Connection&) = delete;

    Display* Get() const { return display_; }
    const TX11Atoms& Atoms() const { return atoms_; }
    // The device scale that the server's Xft.dpi resource asks for; 1 without one.
    int DeviceScale() const { return scale_; }
    // The device scale that the root window's resources ask for now, read from the server
    // (DeviceScale is the one they asked for when the connection opened).
    int CurrentDeviceScale() const;
    const std::string& Error() const { return error_; }
    // How bitmap pixels become the default visual's; only while Get() is not null.
    const TX11PixelConverter& Pixels() const { return *pixels_; }

  private:
    std::optional<TX11PixelFormat> DefaultVisualFormat() const;

    Display* display_ = nullptr;
    TX11Atoms atoms_{};
    std::optional<TX11PixelConverter> pixels_;
    int scale_ = 1;
    std::string error_;
};
