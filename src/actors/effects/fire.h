// Things and actors that burn.
#pragma once

#include "world/project.h"

// Sets the project on fire for the eye: flames and a flickering light for as long as it lives.
void EmitFireSmoke(Project& project);

// The hit callback of a flame: sets the person that it touches, or a vehicle's rider, burning.
bool FlameHit(Project& collider, Project* target, float force, const Vec3* point, const Vec3* normal);
// Burns the project tick by tick, with damage.
void BurnProject(Project& project);

// Starts a trail of flames behind a flying piece.
void DebrisSmokeTrail(Project& piece);
// Tick callback of a burning fragment.
void BurningDebris(Project& piece);
