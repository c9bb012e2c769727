// A module for the loader's test, with one entry point.
#include "module/export.h"

extern "C" OHMERLY_FOR_MODULES int OhmerlyTestAnswer() {
    return 42;
}
