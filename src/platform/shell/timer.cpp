#include "platform/shell/timer.h"

#include "host/clock.h"

#include <optional>

float FrameTime;

static int64_t TimerStart = host::PerformanceCounter();
static std::optional<double> PreviousFrame;

void InitTimer() { TimerStart = host::PerformanceCounter(); }

double GetTime() { return static_cast<double>(host::PerformanceCounter() - TimerStart) / host::kPerformanceFrequency; }

void UpdateFrameTime() {
    const double now = GetTime();
    FrameTime = static_cast<float>(now - PreviousFrame.value_or(now));
    PreviousFrame = now;
}
