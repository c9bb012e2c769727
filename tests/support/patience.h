#pragma once
// How long a test waits for what it needs (a window, a picture, a compositor, a server, a
// bus, a program's end) before it gives up. Every wait ends as soon as what it waits for
// is there, so a healthy run takes a small part of it; it is long enough for a machine
// with every core busy, as when the whole suite runs in parallel beside another build.
#include <chrono>

constexpr std::chrono::seconds kPatience{60};
