// Scalar arithmetic that gives the same bits on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

constexpr float kPi = 3.14159265358979f;

// The C library's float versions differ between processors; its double ones, rounded, do not.
float Sin(float angle);
float Cos(float angle);
// Arguments that rounding has pushed past -1 or 1 count as the bound.
float Asin(float sine);
float Acos(float cosine);
float Atan2(float y, float x);
float Pow(float base, float exponent);

inline float Sqrt(float value) { return std::sqrt(value); }
constexpr float Square(float value) { return value * value; }
inline bool IsNearZero(float value) { return std::fabs(value) < 0.00001f; }

// Truncates toward zero. NaN gives 0, and a value out of range the nearest bound.
template <typename Int = int32_t>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
    return value != value ? 0 : Limits::min();
}

constexpr double kTicksPerSecond = 36.4;
constexpr int SecondsToTicks(double seconds) { return ToInt(seconds * kTicksPerSecond); }
