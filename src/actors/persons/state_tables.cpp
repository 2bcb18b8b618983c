/*
 * Builds one constant state table for each family of persons. Each initialiser starts from Gaits,
 * adds the groups of states the family has animations for, adjusts single entries and passes the
 * result through Finished. The numbers given are slots in that family's own animation list, so the
 * same slot means different things in different tables. Later writes win, which makes the order
 * within an initialiser matter.
 */
#include "actors/persons/state_tables.h"

#include "actors/persons/person_weapons.h"
#include "actors/persons/state_conditions.h"
#include "actors/persons/state_patterns.h"

namespace {

// Has to come last, so that InitCharacterStates sees the complete table. The parameter is a
// reference, so the return makes a copy.
StateTable Finished(StateTable& table, Driver driver = Driver::Computer) {
    InitCharacterStates(table, driver);
    return table;
}

// Stops at 0.51, so the second half of the animation is not shown.
constexpr StateEntry Throw(int animation) { return Action(animation, 1, 0, 0.51f); }

// Takes the entry by reference and changes only the callback fields. The entry must be assigned
// first, as a later assignment would wipe them out.
void CallAtTick(StateEntry& state, int tick, StateCallback callback) {
    state.Callback = callback;
    state.CallbackTick = tick;
}

// Crouched weapon states lie kCrouchedWeapon above the standing ones: the gun's 20 to 23 become 62
// to 65 and the gas weapon's 40 to 43 become 82 to 85, which just fits between kStandUp at 61 and
// kCrouchedThrow at 86.
void AddGuardWeapons(StateTable& table) {
    AddFiringWeapon(table, kRaiseGun, 4, kPistolStyle);
    AddFiringWeapon(table, kRaiseRifle, 5, kRifleStyle);
    AddFiringWeapon(table, kRaiseMachineGun, 6, Automatic(7));
    AddFiringWeapon(table, kRaiseBazooka, 8, kRifleStyle);
    // Firing only trembles between 0.5 and 0.45, for 18 ticks, and then goes back to the hold.
    AddFiringWeapon(table, kRaiseFlameThrower, 7, {0.5f, 145, 0.4f, 0.5f, 0.45f, 18});
    AddFiringWeapon(table, kRaiseGasWeapon, 7, kRifleStyle);

    // A crouched person keeps these weapons raised for 291 ticks without a shot, against 145 for
    // the plain rifle style.
    WeaponStyle heavy = kRifleStyle;
    heavy.HoldTicks = 291;
    AddFiringWeapon(table, kRaiseGun + kCrouchedWeapon, 24, kPistolStyle);
    AddFiringWeapon(table, kRaiseRifle + kCrouchedWeapon, 25, kRifleStyle);
    AddFiringWeapon(table, kRaiseMachineGun + kCrouchedWeapon, 26, Automatic(7));
    AddFiringWeapon(table, kRaiseBazooka + kCrouchedWeapon, 28, heavy);
    table[kRaiseBazooka + kCrouchedWeapon + kFire].AnimationIndex = 8; // he stands up for the shot
    AddFiringWeapon(table, kRaiseFlameThrower + kCrouchedWeapon, 27, heavy);
    AddFiringWeapon(table, kRaiseGasWeapon + kCrouchedWeapon, 27, heavy);

    CallAtTick(table[kThrow] = Throw(9), 29, GrenadeThrowState);
    CallAtTick(table[kCrouchedThrow] = Throw(29), 29, GrenadeThrowState);
}

} // namespace

// The only table finished for Driver::Human. From 59 to 63 its numbers stand for the detonator and
// the pack, where the other tables have crouching.
const StateTable kRedStates = [] {
    StateTable table = Gaits(9, 5, 3, 4);
    // Side steps share the turning animation but run it the other way: turning left plays it
    // forward, stepping left backward.
    table[kStepLeft] = LoopBackward(5, 0.6f);
    table[kStepRight] = Loop(5, 0.6f);
    table[kJump] = Action(33, 1);
    table[kFloat] = Loop(8, 1);
    table[kTreadWater] = Sway(6, 2, 0.3f, 0.6f);
    table[kSwim] = Loop(6, 1);
    AddSkiing(table, 34, 35, 36);

    AddWeapon(table, kRaiseGun, 10, kPistolStyle);
    AddWeapon(table, kRaiseRifle, 11, kRifleStyle);
    AddWeapon(table, kRaiseMachineGun, 12, Automatic(18));
    AddWeapon(table, kRaiseBazooka, 13, kRifleStyle);
    AddWeapon(table, kRaiseFlameThrower, 14, kRifleStyle);
    AddWeapon(table, kRaiseGasWeapon, 15, kRifleStyle);
    table[kStab] = table[kPlacePack] = Action(16, 0.5f);
    table[kThrow] = Throw(17);
    AddWeapon(table, kRaiseDetonator, 37, {0.62f, 145, 0.2f, 0.66f, 1});
    // AddWeapon would let the hold sway between 0.62 and 0.57. Only the range is changed, so the
    // tick limit and the way to the lowering state stay.
    table[kRaiseDetonator + kHold].From = 0.5f;
    table[kRaiseDetonator + kHold].To = 0.66f;
    // Replaces the usual lowering from 0.5 to 0.3, so that the movement starts where raising
    // stopped and runs all the way back.
    table[kRaiseDetonator + kLower] = Move(37, 0.3f, 0.62f, 0);

    AddHits(table, 18);
    AddDeaths(table, {26, 27, 28, 24, 25, 29, 30});
    // These can be forced on the character, but show nothing.
    for (int state = kPlacePack + 1; state < kChoking; ++state) table[state] = LoopBackward(kNoAnimation, 0.6f);
    table[kChoking] = Agony(32);
    return Finished(table, Driver::Human);
}();

const StateTable kGuardStates = [] {
    StateTable table = Gaits(43, 0, 1, 40);
    // Replaces the loop from Gaits: only the first fiftieth of the animation is used, as a barely
    // visible sway.
    table[kStand] = Sway(43, 4, 0, 0.02f);
    AddGuardWeapons(table);
    AddCrouch(table, 22, 23);
    table[kRoll] = Action(51, 1.2f);

    // Anything but the fourth gesture gives way to the controls at once.
    constexpr auto kInterruptible = StateFlag::Bounces | StateFlag::Returns;
    // Ends is left out here because it would put off the conditions until the animation is over.
    // Action, used for the fourth gesture, includes it.
    table[kGesture] = {42, 2, 0, 0.4f, kInterruptible};
    table[kGesture + 1] = {43, 2, 0, 0.2f, kInterruptible};
    table[kGesture + 2] = {47, 1.5f, 0, 1, kInterruptible};
    table[kGesture + 3] = Action(48, 1.5f);
    table[kGesture + 4] = {49, 1.5f, 0, 1, kInterruptible};

    AddHits(table, 10, 0.6f);
    // Fills states 97 to 102 in the order of the standing hits. Behind and front share slot 30,
    // both right sides 31 and both left sides 32.
    for (int state = kHitBehind + kCrouchedHit; const int animation : {30, 30, 31, 32, 31, 32}) {
        table[state++] = Action(animation, 0.6f);
    }
    AddDeaths(table, {18, 19, 20, 16, 17, 21, 50}, {.HeadShotFrom = 0.15f});
    // Crouched deaths take 103 to 109, the last numbers before kChoking at 110.
    AddDeaths(table, {33, 33, 37, 35, 36, 35, 36}, {.FirstState = kDieHeadShot + kCrouchedHit, .HeadShotFrom = 0.15f});
    table[kBurning] = Agony(38);
    table[kChoking] = Agony(39);
    return Finished(table);
}();

const StateTable kCivilStates = [] {
    StateTable table = Gaits(0, 1, 1, 2);
    // Walking and turning share slot 1, but only walking is sped up; the turns keep the one second
    // from Gaits.
    table[kWalk].Duration = table[kWalkBack].Duration = 0.8f;
    table[kRun].Duration = table[kRunBack].Duration = 0.5f;
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 35}, {.HeadShotFrom = 0.1f, .From = 0.3f});
    AddGestures(table, {24, 25, 32, 33, 34});
    table[kCower] = Action(29, 2);
    table[kBurning] = Agony(17);
    table[kChoking] = Agony(18);
    return Finished(table);
}();

// Has no hit, burning or choking states. Slot 4 is the death from behind, and slot 3 serves for
// all the others.
const StateTable kDrMeyerStates = [] {
    StateTable table = Gaits(0, 1, 1, 2);
    AddDeaths(table, {3, 3, 4, 3, 3, 3, 3});
    return Finished(table);
}();

const StateTable kEliteGuardStates = [] {
    StateTable table = Gaits(4, 0, 0, 1);
    table[kRun].Duration = 0.9f;
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 19});
    // Adds to the flags that AddDeaths has set, so it must follow that call. Ends stays in force
    // beside NoConditions.
    for (int state = kDieHeadShot; state <= kDieLowerLeft; ++state)
        table[state].StateFlags.Set(StateFlag::NoConditions);
    table[kSwordStrike] = Action(20, 1);
    table[kSwordStrikeBack] = Action(21, 1);
    table[kBurning] = Agony(17);
    table[kChoking] = Agony(18);
    return Finished(table);
}();

const StateTable kGasGuardStates = [] {
    StateTable table = Gaits(4, 0, 0, 2);
    AddWeapon(table, kRaiseGasWeapon, 5, kRifleStyle);
    // The shot comes from the callback at tick 3 of the fire state, not from the Fires flag. It
    // must be attached after AddWeapon, which rewrites the entry.
    CallAtTick(table[kRaiseGasWeapon + kFire], 3, GasGuardFireState);
    AddHits(table, 6);
    AddDeaths(table, {14, 15, 16, 12, 13, 17, 28});
    AddGestures(table, {20, 21, 25, 26, 27});
    return Finished(table);
}();

const StateTable kOldFoolStates = [] {
    StateTable table = Gaits(4, 0, 21, 1);
    AddHits(table, 5, 1);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 20});
    table[kChoking] = Agony(18);
    return Finished(table);
}();

const StateTable kPriestStates = [] {
    StateTable table = Gaits(2, 0, 0, 1);
    AddHits(table, 3, 1);
    // Slot 10 is used for the death from behind, slot 9 for every other one.
    AddDeaths(table, {9, 9, 10, 9, 9, 9, 9});
    return Finished(table);
}();

const StateTable kPrisonerStates = [] {
    StateTable table = Gaits(4, 0, 0, 1);
    table[kRun].Duration = table[kRunBack].Duration = 0.4f;
    AddHits(table, 5, 1, 0.15f);
    // Both deaths from a low hit, right and left, use slot 16.
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 16});
    table[kBurning] = Agony(17);
    table[kChoking] = Agony(18);
    return Finished(table);
}();

const StateTable kSailorStates = [] {
    StateTable table = Gaits(4, 0, 0, 2);
    AddFiringWeapon(table, kRaiseMachineGun, 5, Automatic(18));
    AddCrouch(table, 18, 19);
    // Crouched, a burst lasts 36 ticks instead of 18, and the weapon is lowered after 36 idle
    // ticks instead of 145.
    WeaponStyle crouched = Automatic(36);
    crouched.HoldTicks = 36;
    AddWeapon(table, kRaiseMachineGun + kCrouchedWeapon, 20, crouched);
    AddHits(table, 6);
    AddDeaths(table, {14, 15, 16, 12, 13, 17, 17});
    AddGestures(table, {31, 32, 36, 37, 38});
    table[kChoking] = Agony(30);
    return Finished(table);
}();

const StateTable kScientistStates = [] {
    StateTable table = Gaits(0, 1, 1, 3);
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 16});
    // The fifth gesture is the same as cowering; the first four do not exist in this table.
    table[kGesture + 4] = table[kCower] = Action(29, 2);
    table[kChoking] = Agony(18);
    return Finished(table);
}();

const StateTable kStrombStates = [] {
    StateTable table = Gaits(4, 0, 0, 1);
    AddFiringWeapon(table, kRaiseGun, 20, kPistolStyle);
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 19});
    // Only the first two gestures exist.
    AddGestures(table, {21, 22});
    table[kChoking] = Agony(18);
    return Finished(table);
}();

const StateTable kSvetlanaStates = [] {
    // Without a running animation, kRun and kRunBack stay nonexistent.
    StateTable table = Gaits(0, 1, 1, kNoAnimation);
    // Written out because AddDeaths gives every death 2 seconds; here slot 3 takes 1.2 and slot 2
    // takes 1.5.
    for (int state = kDieHeadShot; const int animation : {3, 3, 2, 3, 3, 2, 2}) {
        table[state++] = Move(animation, animation == 3 ? 1.2f : 1.5f, 0, 1);
    }
    // Unlike Agony this is a plain Move: it runs once from 0.3 to the end and stays there.
    table[kChoking] = Move(2, 1.5f, 0.3f, 1);
    return Finished(table);
}();

const StateTable kTraitorStates = [] {
    StateTable table = Gaits(4, 0, 0, 2);
    AddSkiing(table, 21, 22, 23);
    // Swings there and back once while letting shots through, then returns to the skiing state it
    // came from.
    table[kSkiShot] = {24, 0.8f, 0, 1, kPlaysOnce | StateFlag::Bounces | StateFlag::Fires};
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 19});
    table[kBurning] = Agony(17);
    return Finished(table);
}();

const StateTable kTsarStates = [] {
    StateTable table = Gaits(4, 0, 0, 1);
    AddFiringWeapon(table, kRaiseMachineGun, 20, Automatic(18));
    AddHits(table, 5);
    AddDeaths(table, {13, 14, 15, 11, 12, 16, 19});
    AddGestures(table, {21, 22});
    table[kChoking] = Agony(18);
    return Finished(table);
}();
