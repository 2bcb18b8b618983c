// The record of an actor: a person, an animal, a vehicle or a gun. Its visible parts are ordinary projects.
#pragma once

#include "actors/actor_type.h"
#include "actors/buttons.h"
#include "world/projects.h"

#include <array>
#include <span>

struct AI;
struct StateEntry;

enum class PlayerFlag : uint16_t {
    Vehicle = 0x01,
    Occupied = 0x02,
    Suspended = 0x10,
    NeverSuspended = 0x20,
    ComputerDriven = 0x40,
    OnObject = 0x80,      // has touched something other than the ground since it last touched the ground
    ReportsDeath = 0x100, // raises the script event "Killed"
    GasMask = 0x200,
};
template <>
inline constexpr bool kIsFlagEnum<PlayerFlag> = true;
using PlayerFlags = Flags<PlayerFlag>;

enum class VehicleSoundFlag : uint16_t {
    GunFiring = 0x01,
    TurretTurning = 0x02,
    InMotion = 0x04,
    EngineRunning = 0x08,
    EngineStarting = 0x10,
    Wind = 0x40,
};
template <>
inline constexpr bool kIsFlagEnum<VehicleSoundFlag> = true;

enum class LineOfFireBit : uint8_t {
    NoClearShot = 0x1,
    ProbeBlocked = 0x2, // the probe in flight has hit something
};
template <>
inline constexpr bool kIsFlagEnum<LineOfFireBit> = true;

enum class ArmourClass : uint8_t { Heavy, Light, None };

enum class WeaponState : uint8_t {
    Ready,
    LeavingZoom,
    EnteringZoom,
    Engaged, // zoomed, or the detonator is armed
    Switching,
    Arming,
};

// One animated half of the player character, or the whole body of another person.
struct AnimChannel {
    uint16_t PrevState = 0;
    uint16_t CurState = 0;
    float AnimSpeed = 0; // share of the animation per tick
    float AnimPos = 0;
    uint16_t StateTicks = 0;
    uint8_t FadeCount = 0;
};

constexpr int kMaxParts = 128;
constexpr uint16_t kNoCounter = 0xffff;

struct Player {
    // Every computer player asks these of all other players, so they share a cache line with the first parts.
    Player* Next = nullptr; // itself while it is not listed
    int TeamMask = 1;       // actors whose masks share a bit are on one side
    ActorType Type = ActorType::None;
    PlayerFlags Flags;
    int16_t Health = 100;
    int16_t HitPoints = 100; // of a person: its armour
    int LastShot = 0;
    int nProjects = 0;
    std::array<int, kMaxParts> pProjects{}; // the body first
    int Hand = kNoProject;                  // its children are the held items, the active one first

    Vec3 StartPosition;
    Player* LookFor = nullptr; // its target; change it through SetLookFor
    ::Flags<LineOfFireBit> LineOfFire;
    AI* Driver = nullptr;

    // For a vehicle: turret pitch, turret turn, steering and throttle.
    float Pitch = 0, Turn = 0, Side = 0, Forward = 0;
    ButtonFlags Buttons;
    float Thrust = 0;
    int FireInterval = 0;     // ticks
    int KeysIgnoredUntil = 0; // also the tick of the last use
    uint8_t ActiveItem = 0;

    ::ArmourClass ArmourClass = ::ArmourClass::Heavy;
    int16_t MaxHitPoints = 0;
    float ArmourFactor = 0;
    int16_t FuelAmmo = 0, HeavyAmmo = 0, Bullets = 0;
    float Fuel = 1;
    float FuelRate = 0.0001f; // per tick at full throttle
    float ResponseRate = 0;

    int AnimalCount = 0;
    int AnimalMode = 0;
    float Phase = 0;
    ::Flags<VehicleSoundFlag> SoundFlags;
    uint8_t NextBarrel = 0;
    uint16_t RecoilLeft = 0, RecoilRight = 0; // the first is also the zeppelin's hatch angle and the bird's climb flag
    ::WeaponState WeaponState = ::WeaponState::Ready;
    int WeaponStateTick = 0;
    float WeaponStateTime = 0;      // ticks
    Player* LastAttacker = nullptr; // change it through SetLastAttacker

    AnimChannel Lower; // the legs, or the only body
    AnimChannel Upper;
    int NextIdleTick = 0;
    int LastHitTick = 0;
    int BurnUntil = 0;
    const StateEntry* StateMachine = nullptr;

    int ControlStamp = 0;
    void (*ControlFunc)(Player& player) = nullptr; // once a tick
    void (*DeleteFunc)(Player& player) = nullptr;  // when a player without input is deleted in respawn play
    Vec3 CameraOffset;
    bool SelectOpen = false;
    uint8_t Team = 0;

    uint16_t MotherCounter = 0; // the Counter of the vehicle it rides
    int Counter = 0;            // its place in the ordered list
};

inline Project& PartOf(const Player& player, int part) { return *Pro[player.pProjects[part]]; }
inline Project& BodyOf(const Player& player) { return PartOf(player, 0); }
inline std::span<const int> PartIndices(const Player& player) {
    return std::span(player.pProjects).first(player.nProjects);
}
// The one in use first.
inline std::span<Project* const> HeldItems(const Player& player) {
    return player.Hand > 0 ? std::span<Project* const>(Pro[player.Hand]->Children) : std::span<Project* const>();
}
// The one that is ready for use; none without a hand or with an empty one.
inline Project* HeldItem(const Player& player) { return HeldItems(player).empty() ? nullptr : HeldItems(player)[0]; }
inline bool IsVehicle(const Player& player) { return player.Flags.Has(PlayerFlag::Vehicle); }

// The tick routine of a part that works with its actor's record. A script can leave a part to nobody; such a part then
// does nothing, as a wreck's part does.
template <void (*Tick)(const Player& owner, Project& part)>
void OwnedPartTick(Project& part) {
    if (part.Owner) Tick(*part.Owner, part);
}

// Appends the project to the player's parts and makes the player its owner.
void AddProjectToPlayer(Player& player, Project& project);

// Frees every bumper whose body or wheel is one of the player's parts.
void FreeBumpersOf(const Player& player);

// Put the rider's parts aboard the vehicle, out of the physics, and bring them off again.
void AttachPlayers(Player& vehicle, Player& rider);
void DettachPlayers(Player& vehicle, Player& rider);
