#include "base/random.h"

// One for the process, not one a thread: ticks also run on the menu's thread, and every machine must draw the same
// sequence whichever thread ran its ticks.
int Rand() {
    static RandomGenerator generator;
    return generator.Next();
}
