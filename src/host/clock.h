// The performance counter, and waiting.
#pragma once

#include <cstdint>

namespace host {

// Counts steadily from an arbitrary start, in all processes alike.
int64_t PerformanceCounter();
constexpr int64_t kPerformanceFrequency = 1'000'000'000;
// The counter in seconds.
double Now();

void Sleep(double seconds);

// Keeps a polling loop from burning the processor, without slowing a loop that does work between its polls.
class PollBrake {
public:
    // After a poll that found nothing new. Naps for a millisecond when such polls follow each other at once.
    void Idle();
    // After a poll that found something.
    void Reset() { Streak = 0; }

private:
    double LastPoll = 0;
    int Streak = 0;
};

} // namespace host
