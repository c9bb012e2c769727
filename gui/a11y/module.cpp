// The module's entry point: the program calls it once its window shows (loader.h).
#include "gui/a11y/site.h"
#include "gui/a11y/statuswatch.h"

extern "C" __attribute__((visibility("default"))) TBridgeModule*
OhmerlyStartBridge(TBridgeSite& site) {
    return new TStatusWatch(site);
}
