/*
 * Computes in double and rounds once to float at the end.
 */
#include "base/math.h"

#include <algorithm>

float Sin(float angle) { return static_cast<float>(std::sin(double{angle})); }
float Cos(float angle) { return static_cast<float>(std::cos(double{angle})); }
// Unclamped, a sine of 1.0000001 would give NaN; this way it gives half of pi.
float Asin(float sine) { return static_cast<float>(std::asin(std::clamp<double>(sine, -1, 1))); }
float Acos(float cosine) { return static_cast<float>(std::acos(std::clamp<double>(cosine, -1, 1))); }
float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
float Pow(float base, float exponent) { return static_cast<float>(std::pow(double{base}, double{exponent})); }
