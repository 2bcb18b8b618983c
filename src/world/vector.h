// The record in which axes, positions and vertices travel, and the vector routines that can fail.
#pragma once

#include "base/vec3.h"

struct Vector {
    Vec3 R; // in world space, or in the owner's object space
    Vec3 P; // after the current transform, usually in camera space
};

// Each tick calls the routines below thousands of times, so only their failures are out of line.
namespace vector_detail {

[[noreturn]] void FailMakeUnit(int code, const char* routine);
Vec3 FailPartAlong(const char* routine);

inline Vec3 MakeUnit(Vec3 v, int code, const char* routine) {
    const float length = Length(v);
    if (length == 0) FailMakeUnit(code, routine);
    return v * (1 / length);
}

inline Vec3 PartAlong(Vec3 a, Vec3 b, const char* routine) {
    const float lengthSq = LengthSq(b);
    if (lengthSq == 0) return FailPartAlong(routine);
    return b * (Dot(a, b) / lengthSq);
}

} // namespace vector_detail

// The unit vector; a vector of no length is fatal. R and P say which kind of value it is, and `code` which call it
// was: both only show in the message.
[[nodiscard]] inline Vec3 MakeUnitVectorR(Vec3 v, int code) {
    return vector_detail::MakeUnit(v, code, "MakeUnitVectorR");
}
[[nodiscard]] inline Vec3 MakeUnitVectorP(Vec3 v, int code) {
    return vector_detail::MakeUnit(v, code, "MakeUnitVectorP");
}

// The part of `a` along `b`. Along a zero vector that is zero, and a line is printed.
inline Vec3 ProjectR(Vec3 a, Vec3 b) { return vector_detail::PartAlong(a, b, "ProjectR"); }
inline Vec3 ProjectP(Vec3 a, Vec3 b) { return vector_detail::PartAlong(a, b, "ProjectP"); }
