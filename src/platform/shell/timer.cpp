/*
 * Measures time as counter ticks since TimerStart, or takes it from a replacement clock, and gets
 * a frame's length from two readings in a row.
 */
#include "platform/shell/timer.h"

#include "host/clock.h"

#include <atomic>
#include <optional>

float FrameTime;

static int64_t TimerStart = host::PerformanceCounter();
static std::atomic<double (*)()> TimeSource = nullptr;
static std::optional<double> PreviousFrame;

void InitTimer() { TimerStart = host::PerformanceCounter(); }

double GetTime() {
    // Loaded once, so that the pointer tested is also the one called, even if SetTimeSource runs
    // in between.
    if (double (*const source)() = TimeSource.load(std::memory_order_relaxed)) return source();
    return static_cast<double>(host::PerformanceCounter() - TimerStart) / host::kPerformanceFrequency;
}

void SetTimeSource(double (*source)()) { TimeSource = source; }

void UpdateFrameTime() {
    const double now = GetTime();
    // The first call has no earlier frame to compare with and gives 0.
    FrameTime = static_cast<float>(now - PreviousFrame.value_or(now));
    PreviousFrame = now;
}
