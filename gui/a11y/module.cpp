// The module's entry point: the program calls it once its window shows (loader.h).
#include "gui/a11y/site.h"
#include "gui/a11y/statuswatch.h"
#include "module/export.h"

extern "C" OHMERLY_FOR_MODULES TBridgeModule* OhmerlyStartBridge(TBridgeSite& site) {
    return new TStatusWatch(site);
}
