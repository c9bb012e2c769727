#pragma once
// The system's font configuration, shared by font matching and the installed-font query.
#include <fontconfig/fontconfig.h>

// Loaded on first use, once, and kept until the process ends; null when fontconfig cannot
// load any configuration. Thread-safe: a caller that comes while another thread loads it
// waits for that load (see TFontLoad).
FcConfig* FontConfig();

// Loads the system's configuration afresh, the way FontConfig() does; the caller owns the
// reference (FcConfigDestroy).
FcConfig* LoadFontConfig();
