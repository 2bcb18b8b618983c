// The animation states of persons. A number means the same in every family's table; a table has only the states that
// its animation file provides.
#pragma once

#include "base/flags.h"

#include <array>
#include <cstdint>
#include <span>

struct Player;

enum AnimState : uint16_t {
    kStand,
    kStepLeft,
    kStepRight,
    kJump,
    kTurnLeft,
    kTurnRight,
    kWalk,
    kWalkBack,
    kRun,
    kRunBack,
    kFloat,
    kTreadWater,
    kSwim,
    kSki,
    kSkiLeftStart,
    kSkiLeftHold,
    kSkiLeftEnd,
    kSkiRightStart,
    kSkiRightHold,
    kSkiRightEnd,

    // Each of these is the first of a weapon's four states; see kHold, kFire and kLower.
    kRaiseGun = 20,
    kRaiseRifle = 24,
    kRaiseMachineGun = 28,
    kRaiseBazooka = 32,
    kRaiseFlameThrower = 36,
    kRaiseGasWeapon = 40,

    kStab = 44,
    kThrow,
    kHitBehind,
    kHitFront,
    kHitUpperRight,
    kHitUpperLeft,
    kHitLowerRight,
    kHitLowerLeft,
    kDieHeadShot,
    kDieHeadShotOdd,
    kDieBehind,
    kDieUpperRight,
    kDieFront,
    kDieLowerRight,
    kDieLowerLeft,

    // The player character, who never crouches.
    kRaiseDetonator = 59,
    kPlacePack = 63,

    // Everyone else. The crouched weapon states follow kStandUp.
    kCrouchDown = 59,
    kCrouched,
    kStandUp,
    kCrouchedThrow = 86,

    kGesture = 87, // the first of five
    kCower = 92,
    kSkiShot,
    kBurning,
    kSwordStrike,
    kSwordStrikeBack,
    kChoking = 110,
    kRoll,

    kNoState = 0xffff,
};

constexpr int kStateCount = kRoll + 1;
constexpr int kGestureCount = 5;

// Added to a weapon's first state.
constexpr int kHold = 1;
constexpr int kFire = 2;
constexpr int kLower = 3;
constexpr int kStatesPerWeapon = 4;

// Added to a standing state to get the crouched one.
constexpr int kCrouchedWeapon = 42;
constexpr int kCrouchedHit = 51; // deaths too

constexpr bool IsBetween(int state, int first, int last) { return state >= first && state <= last; }
constexpr bool IsWalkState(int state) { return IsBetween(state, kWalk, kRunBack); }
constexpr bool IsSwimState(int state) { return IsBetween(state, kFloat, kSwim); }
constexpr bool IsSkiState(int state) { return IsBetween(state, kSki, kSkiRightEnd); }
constexpr bool IsHitState(int state) { return IsBetween(state, kHitBehind, kHitLowerLeft); }
constexpr bool IsDeathState(int state) { return IsBetween(state, kDieHeadShot, kDieLowerLeft); }
constexpr bool IsCrouchedState(int state) { return IsBetween(state, kCrouched, kCrouchedThrow); }
// Nothing can force a person out of these.
constexpr bool IsFinalState(int state) { return state == kBurning || state == kChoking; }

enum class StateFlag : uint8_t {
    Bounces = 0x01,
    Loops = 0x02,
    Ends = 0x04,    // and tests its conditions only then
    Returns = 0x08, // ends, and goes back to the previous state
    NoConditions = 0x10,
    Fires = 0x20,
};
template <>
inline constexpr bool kIsFlagEnum<StateFlag> = true;

constexpr int kNoAnimation = -1;
constexpr int kNever = -1;

// What a condition asks about a person's controls.
enum class Check {
    Still,
    Walking,
    WalkingBack,
    Running,
    RunningBack,
    TurningLeft,
    TurningRight,
    SidePositive,
    SideNegative,
    Firing, // with something in the hand
    Using,
    KeyCode,
    Never,
    Jumping,
    NotTurning,
    Throwing,
};

struct StateCondition {
    Check Checktype;
    int NextState; // a state, kNoState to stay, or a request that depends on the current state and the held item
};

using StateCallback = void (*)(Player& player);

struct StateEntry {
    int AnimationIndex = kNoAnimation; // a slot of the model's animations
    float Duration = 0;                // seconds
    float From = 0, To = 0;            // shares of the animation; equal when the state does not exist
    Flags<StateFlag> StateFlags;
    int NextState = kNoState;
    int CountLimit = kNever; // ticks after which it is left for AfterLimit
    int AfterLimit = kNoState;
    StateCallback Callback = nullptr;
    int CallbackTick = kNever;
    std::span<const StateCondition> Conditions; // tested after those common to all states, which they override
};

using StateTable = std::array<StateEntry, kStateCount>;
