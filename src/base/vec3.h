// Three floats with their arithmetic. The world is right-handed, with +y pointing down.
#pragma once

#include "base/math.h"

// Starts as the zero vector. Equality is exact for each component: 0 equals -0, and a vector
// holding a NaN does not equal itself.
struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
constexpr Vec3 operator-(Vec3 v) { return {-v.X, -v.Y, -v.Z}; }
constexpr Vec3 operator*(Vec3 v, float s) { return {v.X * s, v.Y * s, v.Z * s}; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr Vec3 operator/(Vec3 v, float s) { return {v.X / s, v.Y / s, v.Z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& v, float s) { return v = v * s; }
constexpr Vec3& operator/=(Vec3& v, float s) { return v = v / s; }

constexpr float Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
// The order matters, since swapping the arguments flips the sign: (1,0,0) with (0,1,0) gives
// (0,0,1).
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
// Spares the root when lengths are only compared; the limit must then be squared too, so 10
// becomes 100.
constexpr float LengthSq(Vec3 v) { return Dot(v, v); }
inline float Length(Vec3 v) { return Sqrt(LengthSq(v)); }
constexpr float DistanceSq(Vec3 a, Vec3 b) { return LengthSq(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// The share is not clamped: from 0 to 10, a share of 0.25 gives 2.5 and 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }
// The vector as seen from above: without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.X, 0, v.Z}; }
// There is no tolerance, so a tiny remainder from arithmetic counts as not zero.
constexpr bool IsZero(Vec3 v) { return v == Vec3{}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

// The unit vector, or `fallback` for a vector of no length.
inline Vec3 UnitOr(Vec3 v, Vec3 fallback = {}) {
    // Components so small that their squares underflow to 0 also end in the fallback.
    const float length = Length(v);
    return length > 0 ? v * (1 / length) : fallback;
}

// Works on each component by itself, so the result may be neither argument. A comparison with a
// NaN is false and keeps the component of `a`, here and in Max.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {b.X < a.X ? b.X : a.X, b.Y < a.Y ? b.Y : a.Y, b.Z < a.Z ? b.Z : a.Z}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {b.X > a.X ? b.X : a.X, b.Y > a.Y ? b.Y : a.Y, b.Z > a.Z ? b.Z : a.Z}; }
