#include "world/vector.h"

#include "base/fatal.h"

#include <cstdio>

namespace {

Vec3 MakeUnit(Vec3 v, int code, const char* routine) {
    const float length = Length(v);
    if (length == 0) {
        std::printf("%s: Length of vector to normalize is zero from %d", routine, code);
        FatalError("%s: Length of vector to normalize is zero", routine);
    }
    return v * (1 / length);
}

Vec3 PartAlong(Vec3 a, Vec3 b, const char* routine) {
    const float lengthSq = LengthSq(b);
    if (lengthSq == 0) {
        std::printf("%s projected a zero vector!\n", routine);
        return {};
    }
    return b * (Dot(a, b) / lengthSq);
}

} // namespace

Vec3 MakeUnitVectorR(Vec3 v, int code) { return MakeUnit(v, code, "MakeUnitVectorR"); }
Vec3 MakeUnitVectorP(Vec3 v, int code) { return MakeUnit(v, code, "MakeUnitVectorP"); }
Vec3 ProjectR(Vec3 a, Vec3 b) { return PartAlong(a, b, "ProjectR"); }
Vec3 ProjectP(Vec3 a, Vec3 b) { return PartAlong(a, b, "ProjectP"); }
