#pragma once
#include <wayland-client.h>

#include <chrono>

// How a round trip to the compositor ended.
enum class TWaylandAnswer { Answered, Lost, Silent };

// Sends every request made so far and handles the events that come until the compositor
// has answered them all, as wl_display_roundtrip does, but gives up at `deadline`: a
// socket whose other end accepts and never answers must not hold the program for ever.
TWaylandAnswer RoundTripBefore(wl_display* display, std::chrono::steady_clock::time_point deadline);
