/*
 * Writes groups of related entries into a state table, each at a fixed offset from a first state.
 * Gaits makes the table and the Add functions fill in more of it, replacing whole entries, so a
 * caller's own adjustments must come after them. A state that is not written keeps From equal to
 * To and so does not exist.
 */
#include "actors/persons/state_patterns.h"

StateTable Gaits(int stand, int turn, int walk, int run) {
    StateTable table;
    table[kStand] = Loop(stand, 4);
    table[kTurnLeft] = Loop(turn, 1);
    table[kTurnRight] = LoopBackward(turn, 1);
    table[kWalk] = Loop(walk, 1);
    table[kWalkBack] = LoopBackward(walk, 1);
    if (run != kNoAnimation) {
        table[kRun] = Loop(run, 0.6f);
        table[kRunBack] = LoopBackward(run, 1);
    }
    return table;
}

// Leans in, sways between 0.9 and 1 while held, then straightens from 0.9. The hold names no next
// state, so nothing here leads from it to the end.
static void AddSkiTurn(StateTable& table, int start, int animation) {
    const int hold = start + 1, end = start + 2;
    table[start] = Move(animation, 0.5f, 0, 1, hold);
    table[hold] = {animation, 0.4f, 0.9f, 1, StateFlag::Bounces | StateFlag::Ends};
    table[end] = Move(animation, 0.4f, 0.9f, 0, kSki);
}

void AddSkiing(StateTable& table, int straight, int left, int right) {
    table[kSki] = Loop(straight, 1);
    AddSkiTurn(table, kSkiLeftStart, left);
    AddSkiTurn(table, kSkiRightStart, right);
}

void AddHits(StateTable& table, int firstAnimation, float seconds, float from) {
    for (int state = kHitBehind; state <= kHitLowerLeft; ++state)
        table[state] = Action(firstAnimation++, seconds, from);
}

void AddDeaths(StateTable& table, const DeathAnimations& animations, DeathStyle style) {
    for (int i = 0; i < std::ssize(animations); ++i) {
        // Tested on the standing numbers even when FirstState is a crouched one: 52 and 53 are
        // head shots, 54 onwards are not.
        const bool headShot = kDieHeadShot + i < kDieBehind;
        table[style.FirstState + i] = Move(animations[i], 2, headShot ? style.HeadShotFrom : style.From, 1);
    }
}

void AddGestures(StateTable& table, std::initializer_list<int> animations) {
    constexpr auto kThereAndBack = kPlaysOnce | StateFlag::Bounces;
    constexpr struct {
        float Seconds;
        Flags<StateFlag> StateFlags;
    } kGestures[kGestureCount] = {
        {3, kThereAndBack}, {3, kThereAndBack}, {1.5f, kThereAndBack}, {1.5f, kPlaysOnce}, {1.5f, kThereAndBack},
    };
    // A shorter list leaves the remaining gestures as they were; a longer one would run past
    // kGestures.
    for (int i = 0; const int animation : animations) {
        table[kGesture + i] = {animation, kGestures[i].Seconds, 0, 1, kGestures[i].StateFlags};
        ++i;
    }
}

void AddWeapon(StateTable& table, int raise, int animation, const WeaponStyle& style) {
    table[raise] = Move(animation, 0.3f, 0, style.Aimed, raise + kHold);
    table[raise + kLower] = Move(animation, 0.3f, 0.5f, 0.3f);

    StateEntry& hold = table[raise + kHold] = Sway(animation, 1, style.Aimed, style.Aimed - 0.05f);
    hold.CountLimit = style.HoldTicks;
    hold.AfterLimit = raise + kLower;

    StateEntry& fire = table[raise + kFire] = Action(animation, style.FireSeconds, style.FireFrom, style.FireTo);
    // A single shot plays once and returns to the state before. A burst never ends by itself:
    // Automatic(7) shakes between 0.6 and 0.8 until 7 ticks have passed, then goes to the hold.
    if (style.BurstTicks != kNever) {
        fire.StateFlags = StateFlag::Bounces | StateFlag::NoConditions;
        fire.CountLimit = style.BurstTicks;
        fire.AfterLimit = raise + kHold;
    }
}

void AddFiringWeapon(StateTable& table, int raise, int animation, const WeaponStyle& style) {
    AddWeapon(table, raise, animation, style);
    // Set last, because AddWeapon replaces both entries.
    table[raise + kHold].StateFlags.Set(StateFlag::Fires);
    table[raise + kFire].StateFlags.Set(StateFlag::Fires);
}

void AddCrouch(StateTable& table, int down, int crouched) {
    table[kCrouchDown] = Move(down, 0.3f, 0, 1, kCrouched);
    table[kCrouched] = Loop(crouched, 4);
    table[kStandUp] = Move(down, 0.3f, 1, 0, kStand);
}
