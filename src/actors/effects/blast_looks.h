// What an explosion looks and sounds like. None of it touches the game, but for the flash of a wreck's shock wave.
#pragma once

#include "actors/effects/effect.h"
#include "world/project.h"

struct Blast {
    Vec3 Centre;
    float Radius = 40;
    bool Debris = true; // not when shattered scenery already fills the air
};

// Nothing far from the camera.
void ShowBlast(const Project& source, const Blast& blast);

// A great flash with a ring that runs out along the ground.
void SpawnShockWave(Vec3 point, Seen seen);
