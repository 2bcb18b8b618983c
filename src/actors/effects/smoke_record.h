// The record behind smoke, shared by the files that make puffs and run emitters.
#pragma once

#include "actors/effects/smoke.h"

// One for each single puff, or one shared by an emitter and all the puffs that it made.
struct SmokeRecord : ProjectExtension {
    uint16_t Uses = 0;
    Vec3 Offset;
    uint8_t Interval = 0;
    uint8_t RandomExtra = 0;
    uint8_t PuffLifetime = 0;
    float Size = 0, Alpha = 0, Growth = 0;
    int EndTick = 0; // 0 is never
    int LastEmission = 0;
    Flags<SmokeType> Type;
};

// A record that no project holds yet.
SmokeRecord& GetSmoke();
void HoldSmokeRecord(Project& project, SmokeRecord& record);
void ReleaseSmokeRecord(Project& project);
// None when the project has no extension, or one of another kind.
SmokeRecord* SmokeRecordOf(const Project& project);

void SpawnEmitterPuff(const Project& emitter, SmokeRecord& record);
