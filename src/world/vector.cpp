/*
 * Handles zero vectors for the inline routines: normalising one is fatal, projecting onto one
 * prints a line and gives zero.
 */
#include "world/vector.h"

#include "base/fatal.h"

#include <cstdio>

namespace vector_detail {

void FailMakeUnit(int code, const char* routine) {
    std::printf("%s: Length of vector to normalize is zero from %d", routine, code);
    FatalError("%s: Length of vector to normalize is zero", routine);
}

Vec3 FailPartAlong(const char* routine) {
    std::printf("%s projected a zero vector!\n", routine);
    return {};
}

} // namespace vector_detail
