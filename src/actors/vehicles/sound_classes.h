// Which sounds each kind of vehicle has.
#pragma once

#include "actors/actor_type.h"
#include "platform/media/sound.h"

struct VehicleSoundSlot {
    const char* File = nullptr; // none for a sound that the class lacks
    float Volume = 0.5f;
    float Range = 0.6f;
    SoundFlags Flags;
};

// The sounds that are looked after every tick.
enum class SoundUpkeep : uint16_t {
    DamagedEngine = 0x01,
    Motion = 0x02,
    Gun = 0x04,
    Engine = 0x08,
    Turret = 0x10,
    GunEmpty = 0x20,
    Wind = 0x40,
    SteamPipe = 0x80,
};
template <>
inline constexpr bool kIsFlagEnum<SoundUpkeep> = true;

struct VehicleSounds {
    Flags<SoundUpkeep> Upkeep;
    int StartDelay = 0; // ticks from the start sound to the engine loop
    VehicleSoundSlot Start, Stop, NoStart, Engine, DamagedEngine, Motion, FuelOut, Gun, GunEmpty;
    VehicleSoundSlot Explosion, BigCollision, SmallCollision, Turret, Wind, Special;
};

// None for a type that is no vehicle.
const VehicleSounds* VehicleSoundClassOf(ActorType type);
