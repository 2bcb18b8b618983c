/*
 * Reads the steady clock in nanoseconds, waits, and slows down loops that poll without result.
 */
#include "host/clock.h"

#include <chrono>
#include <thread>

namespace host {

int64_t PerformanceCounter() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Now() { return static_cast<double>(PerformanceCounter()) / kPerformanceFrequency; }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void PollBrake::Idle() {
    constexpr double kAtOnce = 25e-6;
    constexpr int kSpinningPolls = 8;
    constexpr double kNap = 0.001;

    // Polls 10 microseconds apart lengthen the streak, and the eighth in a row naps; a gap of 25
    // or more starts it afresh.
    Streak = Now() - LastPoll < kAtOnce ? Streak + 1 : 0;
    if (Streak >= kSpinningPolls) {
        Sleep(kNap);
        Streak = 0;
    }
    LastPoll = Now();
}

} // namespace host
