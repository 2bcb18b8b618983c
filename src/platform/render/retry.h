// Trying again while a device is not ready.
#pragma once

#include "host/clock.h"

constexpr double kRetrySeconds = 3;

// Repeats `attempt` until it returns true. False when it has not within kRetrySeconds.
template <typename Attempt>
bool Retry(Attempt attempt) {
    constexpr double kPauseSeconds = 0.005;
    const double start = host::Now();
    while (!attempt()) {
        if (host::Now() - start > kRetrySeconds) return false;
        host::Sleep(kPauseSeconds);
    }
    return true;
}
