#include "base/random.h"

int Rand() {
    static RandomGenerator generator;
    return generator.Next();
}
