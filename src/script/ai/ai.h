// The record of a computer player. It drives an ordinary Player through the same inputs as a human does.
#pragma once

#include "actors/player.h"
#include "world/hierarchy.h"

#include <string>

enum class AIMode : uint32_t {
    Attack = 0x1,
    Patrol = 0x2,
    Guard = 0x4,
    Follow = 0x8,
    Spawn = 0x10,       // only in a level's file: a script creates it later
    FleeGrenade = 0x20, // a request for cover that is answered once
};
template <>
inline constexpr bool kIsFlagEnum<AIMode> = true;
using AIModes = Flags<AIMode>;

enum class AIAction : uint32_t {
    Undecided = 0x1,
    Move = 0x2,
    Hold = 0x4,
    Fire = 0x8,
    CrouchFirst = 0x10,
    UntilShotClear = 0x20,
    UntilShotBlocked = 0x40,
};
template <>
inline constexpr bool kIsFlagEnum<AIAction> = true;
using AIActions = Flags<AIAction>;

enum class AIFlag : uint8_t {
    Sensing = 0x1, // near enough to the camera to think
    OnFoot = 0x2,
    PatrolEndQueued = 0x4,
};
template <>
inline constexpr bool kIsFlagEnum<AIFlag> = true;

// What a cell of the AI map is like to walk on.
enum class CostClass : uint8_t {
    OffMap = 0,
    Free = 1,
    Crowded = 2, // close to the player that is being avoided
    Blocked = 4, // also marks the end of a path
};

struct MapCell {
    int Column = 0, Row = 0;

    friend constexpr bool operator==(const MapCell&, const MapCell&) = default;
};

struct Waypoint {
    Vec3 Position; // without a height
    MapCell Cell;
    CostClass Cost = CostClass::Blocked;

    bool IsEnd() const { return Cost == CostClass::Blocked; }
};

constexpr int kPathCapacity = 25;
// Two more records follow the last waypoint, since walking looks that far ahead.
using Path = std::array<Waypoint, kPathCapacity + 2>;
using Route = std::vector<Vec3>;

constexpr float kUsualViewRange = 1600;
constexpr float kUsualHearingRange = 200;
constexpr int kTimerStopped = -1;
constexpr size_t kAINameSize = 20; // with the closing zero

struct AI {
    ::Player* Player = nullptr;
    std::string Name; // "type.extension"

    ::Route Route;    // a closed loop of at least two points
    float Radius = 0; // a vehicle's seconds for one segment; an aeroplane starts in flight when it is above 0
    int RouteIndex = 0;
    Vec3 MoveTo;
    Vec3 AimPoint;
    ::Path Path;
    int PathIndex = 0;

    float ViewRange = kUsualViewRange;
    float MaxViewRange = kUsualViewRange;
    float HearingRange = kUsualHearingRange;
    float Alert = 0; // 0 calm to 1 alerted
    Flags<AIFlag> State;

    AIActions Action = AIAction::Undecided;
    AIModes BaseMode; // what it goes back to after an attack
    AIModes Mode;
    int ActionTimerStart = 0;
    int ActionTimerLength = 0;
    int Cover = kNoProject; // change it through SetCover

    int WeaponPart = 0;
    Vec3 FiringOffset;
    float ShotSpeed = 0;
    float AimSpread = 2.5f;
    int FireDelay = 72; // ticks; one of 0 or less never fires
    int NextDecisionTick = 0;
    bool FireToggle = false;
    int Bombing = 1;

    // Only kept for saved games.
    float UnusedValue = 0;
    int CreationHealth = 0;
    bool IsSciManOrDog = false;

    ::Player* NearestPlayer = nullptr; // of any team; change it through SetNearestPlayer
    AI* Next = nullptr;
    AI* Previous = nullptr; // so that one leaves the list without a walk over it

    // `ahead` points on from the start of the current segment.
    Vec3 RoutePoint(int ahead) const { return Route[(RouteIndex + ahead) % Route.size()]; }
};

inline Vec3 PositionOf(const Player& player) { return WorldPositionOf(BodyOf(player)); }
inline Vec3 PositionOf(const AI& ai) { return PositionOf(*ai.Player); }
inline Project& BodyOf(const AI& ai) { return BodyOf(*ai.Player); }
inline Project& WeaponOf(const AI& ai) { return PartOf(*ai.Player, ai.WeaponPart); }
