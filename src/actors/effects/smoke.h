// Puffs of smoke, fire and gas, and the emitters that keep making them.
#pragma once

#include "base/bytes.h"
#include "world/project.h"

enum class SmokeType : uint8_t {
    Black = 0x01,
    Fire = 0x02,
    Single = 0x04, // the record is one puff's own
    Gas = 0x08,
    LeavesLargeSmoke = 0x10, // when the fire dies
    LeavesNoSmoke = 0x20,
    Steam = 0x40, // the picture of an emitter's puffs; for tinted smoke
};
template <>
inline constexpr bool kIsFlagEnum<SmokeType> = true;

struct Puff {
    Flags<SmokeType> Type;
    Vec3 Offset; // in the emitter's axes
    Vec3 Velocity;
    float Size = 1; // half its width
    float Alpha = 1;
    float Lifetime = 0; // ticks
    float Growth = 1;   // factor per tick
    float GravityFactor = 0;
    HitFunc Hit = nullptr; // with one, every other tick's puff carries a collider
};

void SpawnSmoke(const Project& emitter, const Puff& puff);
void SpawnTintedSmoke(const Project& emitter, Rgb colour, const Puff& puff);

// The puff of an explosion, which runs through the sheet's pictures: now, or `delay` ticks from now.
void SpawnSmokePuff(Vec3 point, float size);
void QueueSmokePuff(Vec3 point, float size, int delay);

struct SmokeEmitter {
    int Interval = 0; // ticks
    Vec3 Offset;      // in the project's axes
    float Size = 1;
    float Alpha = 1;
    int RandomExtra = 0; // a puff may wait up to one less than this many ticks more
    bool Install = true; // make SmokeEmitterTick the project's tick callback
    int Duration = 0;    // ticks; 0 is for ever
};

// Makes the project an emitter, or changes its emitter.
void AttachSmokeEmitter(Project& project, const SmokeEmitter& emitter);
void SmokeEmitterTick(Project& project);

void ResetSmokePool();
size_t SmokePoolSize();

void SaveSmokeEmitter(Project& project, ByteWriter& out);
void LoadSmokeEmitter(Project& project, ByteReader& in);
