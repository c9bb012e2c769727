#pragma once
// The fontconfig library, opened when the font configuration is first loaded, on the
// thread that loads it, rather than with the program: the program's start then does not
// pay for mapping and relocating it and the XML parser it brings.
#include <fontconfig/fontconfig.h>

// The functions of fontconfig that the program calls, each as fontconfig declares it.
struct TFontconfigLib {
    decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
    decltype(&FcConfigDestroy) ConfigDestroy;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
    decltype(&FcFontSort) FontSort;
    decltype(&FcFontList) FontList;
    decltype(&FcFontSetDestroy) FontSetDestroy;
    decltype(&FcObjectSetBuild) ObjectSetBuild;
    decltype(&FcObjectSetDestroy) ObjectSetDestroy;
    decltype(&FcPatternCreate) PatternCreate;
    decltype(&FcPatternDestroy) PatternDestroy;
    decltype(&FcPatternAddString) PatternAddString;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternGetInteger) PatternGetInteger;
    decltype(&FcStrCmpIgnoreCase) StrCmpIgnoreCase;
};

// The library, opened on first use and kept until the process ends; null if it or one of
// its functions cannot be found. Thread-safe.
const TFontconfigLib* FontconfigLib();
