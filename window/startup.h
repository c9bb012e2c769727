#pragma once
#include "window/photoplacement.h"

#include <functional>
#include <string>

// What the main window learns from outside at start: all of it comes from the process,
// so tests can hand in any combination.
struct TStartup {
    int ParamCount = 0; // command-line parameters after the program name
    std::function<bool(const std::string& family)> FontInstalled;
    int Year = 2000; // the current local calendar year
    // Reads the bytes of a photo pasted or dropped, for the layout the window shows
    // (window/photoreading.h); none: the window takes no photos.
    std::function<TPhotoPlacement(const std::string& bytes, TLayout now)> ReadPhoto{};
};

// The current local calendar year.
int CurrentYear();

// The command-line parameters after the program name among `argc` arguments; 0 also for a
// program started without even its name.
int ParamCountOf(int argc);
