// The entries and groups of entries from which the state tables are put together. `animation` is always a slot in the
// family's list of animations.
#pragma once

#include "actors/persons/states.h"

constexpr Flags<StateFlag> kPlaysOnce = StateFlag::Ends | StateFlag::Returns;

constexpr StateEntry Loop(int animation, float seconds) { return {animation, seconds, 0, 1, StateFlag::Loops}; }
constexpr StateEntry LoopBackward(int animation, float seconds) { return {animation, seconds, 1, 0, StateFlag::Loops}; }
constexpr StateEntry Sway(int animation, float seconds, float from, float to) {
    return {animation, seconds, from, to, StateFlag::Bounces};
}
// Runs to its end and stays there unless a next state is given.
constexpr StateEntry Move(int animation, float seconds, float from, float to, int next = kNoState) {
    return {animation, seconds, from, to, StateFlag::Ends, next};
}
// Runs to its end and goes back to the state before.
constexpr StateEntry Action(int animation, float seconds, float from = 0, float to = 1) {
    return {animation, seconds, from, to, kPlaysOnce};
}
constexpr StateEntry Agony(int animation) { return {animation, 5, 0, 1, StateFlag::NoConditions}; }

// A table in which a person can stand, turn, walk and run.
StateTable Gaits(int stand, int turn, int walk, int run);
void AddSkiing(StateTable& table, int straight, int left, int right);

// The six reactions have consecutive animations.
void AddHits(StateTable& table, int firstAnimation, float seconds = 0.3f, float from = 0);

using DeathAnimations = std::array<int, kDieLowerLeft - kDieHeadShot + 1>;
struct DeathStyle {
    int FirstState = kDieHeadShot;
    float HeadShotFrom = 0;
    float From = 0.15f;
};
void AddDeaths(StateTable& table, const DeathAnimations& animations, DeathStyle style = {});

// As many of the five as there are animations.
void AddGestures(StateTable& table, std::initializer_list<int> animations);

// The timing of a weapon's four states.
struct WeaponStyle {
    float Aimed;   // how far raising runs
    int HoldTicks; // without a shot, before it is lowered
    float FireSeconds, FireFrom, FireTo;
    int BurstTicks = kNever; // an automatic weapon shakes for this long
};
constexpr WeaponStyle kPistolStyle{0.5f, 36, 0.2f, 0.75f, 1};
constexpr WeaponStyle kRifleStyle{0.5f, 145, 0.4f, 0.6f, 1};
constexpr WeaponStyle Automatic(int burstTicks) { return {0.6f, 145, 0.1f, 0.6f, 0.8f, burstTicks}; }

void AddWeapon(StateTable& table, int raise, int animation, const WeaponStyle& style);
// The same, for a person whose shots are let through by its hold and fire states.
void AddFiringWeapon(StateTable& table, int raise, int animation, const WeaponStyle& style);

void AddCrouch(StateTable& table, int down, int crouched);
