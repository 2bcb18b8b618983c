// Flashes, muzzle flames, sparks and flying debris.
#pragma once

#include "actors/effects/effect.h"
#include "world/project.h"

#include <string_view>

enum class FlashKind { Static, Growing, GrowingAndFading };

Project& SpawnFlash(const Project& at, FlashKind kind, int lifetime, float size, Vec3 offset = {});
// Without a project it is for the caller to place the flash.
Project& SpawnSteadyFlash(const Project* at, int lifetime, float size, Seen seen);

// The sound may be empty.
void SpawnMuzzleFlame(Project& shooter, Project& weapon, Vec3 offset, std::string_view sound, bool smoke);
// A flame that lights its surroundings, at the offset from the weapon and not yet bound to it.
Project& SpawnFlame(std::string_view name, const Project& weapon, Vec3 offset, int lifetime, bool flare);
// The small steady flash in a muzzle flame, bound to `mother`.
void AddMuzzleFlash(Project& flame, Project& mother);

void SpawnSparks(const Project& at, int count);
void SpawnSpark(const Project& at);

enum class DebrisSmoke { Always, Sometimes, Never };
void SpawnExplosionDebris(const Project& at, int count, DebrisSmoke smoke);
// One fragment, from `offset` off the position of the project that was hit.
Project& SpawnDebris(const Project& hit, Vec3 offset, float speed, std::string_view name);
