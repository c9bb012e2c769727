#pragma once
#include <string>

// The keys the program answers, named for what they are on any keyboard layout.
enum class TKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Escape,
    Space,
    Return,
    Four,
    Five,
    C,
    Insert,
    Q,
    V,
    W,
    // The zoom's keys, which the host core answers and no form sees (gui/zoom.h).
    Plus,
    Equals,
    Minus,
    Zero
};

// Whether Ctrl was held with the key (Plain: it was not); the program gives the other
// modifiers no meaning.
enum class TShift { Plain, Ctrl };

// A key press or release as the window system reported it, before the program reads a TKey
// from it: for a screen reader, which hears every key first and may keep it. The codes are those
// of the X keyboard protocol, which the readers' own protocol uses on every desktop.
struct TKeyPress {
    unsigned KeySym = 0;
    unsigned KeyCode = 0;   // the hardware code
    unsigned Modifiers = 0; // the X modifier mask at the press
    unsigned Time = 0;      // the window system's clock, in milliseconds
    std::string Text;       // UTF-8: what the key types, or its key symbol's name ("Down")
    bool Typed = false;     // whether Text is typed text rather than a name
    bool Released = false;  // a release, which the form never acts on
};
