#pragma once
// The system's font configuration, shared by font matching and the installed-font query.
#include <fontconfig/fontconfig.h>

// Loaded on first use, once, and kept until the process ends; null when fontconfig cannot
// load any configuration. The widget layer runs on one thread, and so does this.
FcConfig* FontConfig();
