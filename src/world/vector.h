// The record in which axes, positions and vertices travel, and the vector routines that can fail.
#pragma once

#include "base/vec3.h"

struct Vector {
    Vec3 R; // in world space, or in the owner's object space
    Vec3 P; // after the current transform, usually in camera space
};

// The unit vector; a vector of no length is fatal. R and P say which kind of value it is, and `code` which call it
// was: both only show in the message.
[[nodiscard]] Vec3 MakeUnitVectorR(Vec3 v, int code);
[[nodiscard]] Vec3 MakeUnitVectorP(Vec3 v, int code);

// The part of `a` along `b`. Along a zero vector that is zero, and a line is printed.
Vec3 ProjectR(Vec3 a, Vec3 b);
Vec3 ProjectP(Vec3 a, Vec3 b);
