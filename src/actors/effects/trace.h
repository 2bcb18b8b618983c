// The ribbons of vapour behind shells and bombs.
#pragma once

#include "world/project.h"

struct AirTrace {
    Vec3 Offset; // in the shell's axes
    Rgb Colour{225, 225, 255};
    uint8_t Alpha = 50;
    float Step = 1000; // the squared length of a segment
    float HalfWidth = 1.5f;
};

void StartAirTrace(Project& shell, const AirTrace& trace = {});
bool IsAirTrace(const Project& project);
void ResetTracePool();
size_t TracePoolSize();
