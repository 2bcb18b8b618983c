// The test of two projects that share a cell of the collision grid.
#pragma once

#include "world/hierarchy.h"

struct Box {
    Vec3 Low, High;
};

// The project's bounding box, grown to cover where it was a tick ago.
inline Box SweptBox(const Project& project, Vec3 velocity) {
    return {Min(project.BoxMin, project.BoxMin - velocity), Max(project.BoxMax, project.BoxMax - velocity)};
}

// A part travels with its root.
inline Box SweptBoxOfPart(Project& part) { return SweptBox(part, RootOf(part).Velocity); }

// That box as seen from above.
struct Footprint {
    float LowX, LowZ, HighX, HighZ;
};

inline Footprint FootprintOf(Project& part) {
    const auto [low, high] = SweptBoxOfPart(part);
    return {low.X, low.Z, high.X, high.Z};
}

// Without short cuts: each comparison by itself is a toss of a coin, which the processor would guess wrong.
inline bool Overlap(const Footprint& a, const Footprint& b) {
    return (a.LowX <= b.HighX) & (b.LowX <= a.HighX) & (a.LowZ <= b.HighZ) & (b.LowZ <= a.HighZ);
}

// Whether their kinds allow a collision.
bool MayCollide(const Project& a, const Project& b);
// For such a pair whose footprints overlap: what stands on what, items being picked up, and contacts. False when no
// callback or script can have run.
bool TestPair(Project& a, Project& b);
