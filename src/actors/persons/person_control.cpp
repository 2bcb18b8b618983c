/*
 * Turns the wishes stored in a Player (Forward, Side and Buttons) into turning, animation, shots
 * and movement of the body, one call per person and tick. The routines share one path: leave early
 * when the person is dead or held still, turn by Side, step the animation, then set Drive from the
 * state that the animation arrived in. Some end with PushAlongGround, which makes velocity out of
 * Drive and so has to come after everything that changes Drive. Special drives such as a roll or a
 * burning stagger are likewise laid over the normal one afterwards.
 */
#include "actors/persons/person_control.h"

#include "actors/persons/bodies.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/person_weapons.h"
#include "actors/persons/state_machine.h"
#include "base/random.h"
#include "game/session/player_input.h"
#include "game/session/session.h"
#include "world/random_table.h"
#include "world/upcalls.h"

namespace {

constexpr float kTurnRate = 0.5f;

// Per tick, at full drive.
constexpr float kScientistSpeed = 1.6483516f;
constexpr float kMarchSpeed = 2.1978022f;
constexpr float kSkiSpeed = 4.3956044f;

void Animate(Player& player) { StepAnim(player, ModelOf(player), player.Lower); }

// False for the dead, who only play out their fall, and for a body that is held still.
bool IsUpAndAbout(Player& player) {
    // A living body without the Moving flag is not animated here either, unlike a dead one.
    if (player.Health > 0) return BodyOf(player).Flags.Has(ProjectFlag::Moving);
    // The wishes are wiped so that no leftover turn or walk acts on the body while the fall plays
    // out.
    player.Forward = player.Side = player.Turn = 0;
    Animate(player);
    return false;
}

// Has to run before IsUpAndAbout sends the dead away, since the Drive of the last living tick
// would otherwise stay in force.
void StopIfDead(Player& player) {
    if (player.Health <= 0) BodyOf(player).Drive = 0;
}

void StopSpin(Player& player) { BodyOf(player).AngularVelocity = {}; }

void LevelBody(Player& player, float share) {
    Project& body = BodyOf(player);
    RotateProject(body, body.Dof.R, share * body.Right.R.Y);
    RotateProject(body, body.Right.R, -share * body.Dof.R.Y);
    StopSpin(player);
}

void FireIfAsked(Player& player) {
    if (player.Buttons.Has(Button::Fire)) FireHeldWeapon(player);
}

// Call this once per tick: Side is emptied here, so a second call would overwrite Turn with 0.
void TakeTurnRequest(Player& player) {
    player.Turn = player.Side;
    player.Side = 0;
}

// A wish of 1 turns the body by 0.5, a wish of -0.5 by -0.25.
void Steer(Player& player) {
    TakeTurnRequest(player);
    TurnAboutUp(BodyOf(player), player.Turn * kTurnRate);
}

// `pick` turns a random number into one of the gestures.
void GestureNowAndThen(Player& player, int shortestPause, int (*pick)(int random)) {
    constexpr int kPauseSpread = 256;
    // Only a standing person gestures, so walking, fighting or a gesture under way is never
    // interrupted.
    if (player.Lower.CurState != kStand || gPacketCounter <= player.NextIdleTick) return;
    // Counted from the start of this gesture, not from its end. A shortest pause of 256 gives 256
    // to 511 ticks.
    player.NextIdleTick = gPacketCounter + shortestPause + Rand() % kPauseSpread;
    player.Lower.PrevState = kStand;
    StartState(player, player.Lower, kGesture + pick(Rand()));
}

constexpr int kLongPause = 256;
int AnyGesture(int random) { return random % kGestureCount; }
int EitherGesture(int random) { return random % 2; }
int FirstGesture(int) { return 0; }
// Remainders by 4 decide: 0 gives gesture 2, 1 and 3 give gesture 1, and 2 gives gesture 0.
// Gesture 1 therefore comes half of the time and the others a quarter each.
int GuardGesture(int random) { return random % 4 == 0 ? 2 : EitherGesture(random); }

// The animation steps first because it may change the state, and the new state decides whether
// Forward counts. Outside the walk states Drive becomes 0 on each call, so any other drive must be
// set after this.
void AnimateAndDrive(Player& player) {
    Animate(player);
    BodyOf(player).Drive = IsWalkState(player.Lower.CurState) ? player.Forward : 0;
}

// A burning person staggers on for the first half of the animation.
void StaggerIfBurning(Player& player, float drive = 0.5f) {
    // In any other state Drive is left as the caller set it.
    if (player.Lower.CurState == kBurning) BodyOf(player).Drive = player.Lower.AnimPos < 0.5f ? drive : 0;
}

// For the bodies that the ground does not drive. Off anything steep they drop fast.
void PushAlongGround(Player& player, float speed) {
    Project& body = BodyOf(player);
    // In the air the velocity is left alone, so the body keeps its momentum.
    if (body.ContactCount <= 0) return;
    if (!StandsOnFlatGround(body)) {
        // The raised gravity stays on, in the air too, until the body next stands on flat ground.
        body.GravityFactor = 4;
        body.GroundContact = {};
        return;
    }
    body.GravityFactor = 1;
    // Only X and Z are written; Y is left to gravity and the contacts. With Dof level, a Drive of
    // 0.5 at kMarchSpeed gives about 1.1 per tick, and a Drive of 0 stops the body at once instead
    // of letting it slide.
    body.Velocity.X = body.Dof.R.X * body.Drive * speed;
    body.Velocity.Z = body.Dof.R.Z * body.Drive * speed;
}

// --- Guards

void ShootInsteadOfThrowing(Player& player) {
    // On an object or in a crouch a throw becomes a shot. This rewrites the buttons, so it must
    // come before FireIfAsked reads them.
    const bool cramped = player.Flags.Has(PlayerFlag::OnObject) || IsCrouchedState(player.Lower.CurState);
    if (!cramped || !player.Buttons.Has(Button::Throw)) return;
    player.Buttons.Clear(Button::Throw);
    player.Buttons.Set(Button::Fire);
    player.LastShot = 0;
}

// Drops any attack asked for, so that it is not carried over into the new state.
void BreakOffInto(Player& player, int state) {
    player.Buttons.Clear(Button::Fire | Button::Throw);
    player.LastShot = 0;
    StartState(player, player.Lower, state);
}

// Returns the sideways drive.
float RollIfAsked(Player& player) {
    const AnimChannel& channel = player.Lower;
    // Use during a roll does not start the roll again.
    if (player.Buttons.Has(Button::Use) && channel.CurState != kRoll) BreakOffInto(player, kRoll);
    // `channel` is a reference, so a roll begun just above is already seen here. The push covers
    // only the middle of the animation, leaving the dive and the rising without sideways drive.
    return channel.CurState == kRoll && channel.AnimPos > 0.2f && channel.AnimPos < 0.8f ? 0.75f : 0;
}

// In a network game neither of these two may depend on what this machine happens to show.
void CrouchIfAsked(Player& player) {
    // Relies on the order of the states: those up to and including kRunBack may go over into a
    // crouch.
    if (!player.Buttons.Has(Button::Jump) || player.Lower.CurState > kRunBack) return;
    const int random = RespawnMode ? SyncRandom() : LocalRandom();
    // An even chance on each call while Jump stays set, so a guard crouches after a varying delay
    // and not at once.
    if ((random + player.Counter) % 2) BreakOffInto(player, kCrouchDown);
}

// A guard with a target does not fidget. The pause between gestures runs from 72 to 327 ticks.
void FidgetIfWatched(Player& player) {
    constexpr int kShortPause = 72;
    const bool watched = RespawnMode || ModelOf(player).DisplayedObject;
    if (watched && !player.LookFor) GestureNowAndThen(player, kShortPause, GuardGesture);
}

// --- Others

void SharpenSwordWhileStriking(Player& player) {
    Project* sword = HeldItem(player);
    if (!sword) return;
    if (IsBetween(player.Lower.CurState, kSwordStrike, kSwordStrikeBack)) {
        sword->ContactDamage = 2;
        sword->ShotKind = ShotBit::Projectile;
        SetFlags(*sword, ProjectFlag::CanBeHit);
    } else {
        // Between strikes only the flag is withdrawn; damage and shot kind stay set.
        ClearFlags(*sword, ProjectFlag::CanBeHit);
    }
}

void ShootFromSkis(Player& player) {
    constexpr int kShotPeriod = 256;
    AnimChannel& channel = player.Lower;
    // Timed by the global tick counter, so a shot is due on each multiple of 256 whatever he was
    // doing, unless he burns.
    if (gPacketCounter % kShotPeriod == 0 && channel.CurState != kBurning) {
        channel.PrevState = channel.CurState;
        StartState(player, channel, kSkiShot);
    }
    if (channel.CurState != kSkiShot) return;
    // Replaces all buttons, so nothing but the shot is asked for while this state lasts.
    player.Buttons = Button::Fire;
    UpdateTriggerLatch(player);
    FireIfAsked(player);
}

} // namespace

void ControlGuard(Player& player) {
    StopIfDead(player);
    if (!IsUpAndAbout(player)) return;

    ShootInsteadOfThrowing(player);
    FireIfAsked(player);
    if (Project* weapon = HeldItem(player)) {
        // Set anew on each tick, so the weapon is hidden while the hand throws and comes back by
        // itself afterwards.
        SetDrawn(*weapon, player.Lower.CurState != kThrow && player.Lower.CurState != kCrouchedThrow);
    }
    TakeTurnRequest(player);
    const float roll = RollIfAsked(player);
    FidgetIfWatched(player);
    CrouchIfAsked(player);
    AnimateAndDrive(player);
    StaggerIfBurning(player);

    Project& body = BodyOf(player);
    if (player.Turn != 0) TurnAboutUp(body, player.Turn * kTurnRate);
    // AnimateAndDrive has overwritten Drive by now, which is why the roll is applied only here.
    if (roll != 0) body.Drive = roll;
    // Written in both cases, so that the drive points ahead again once the roll has ended.
    body.DriveDirection = roll != 0 ? body.Right.R * roll : body.Dof.R;
}

void ControlEliteGuard(Player& player) {
    // A man who falls in mid-strike must not leave a blade that still cuts.
    if (IsUpAndAbout(player)) {
        LevelBody(player, 1);
        // With a target he goes at full pace; without one he keeps the pace asked for.
        if (player.LookFor && player.Forward > 0) player.Forward = 1;
        Steer(player);
        AnimateAndDrive(player);
        StaggerIfBurning(player);
    }
    SharpenSwordWhileStriking(player);
}

// Its shots come from its fire state.
void ControlGasGuard(Player& player) {
    if (!IsUpAndAbout(player)) return;
    StopSpin(player);
    Steer(player);
    if (!player.LookFor) GestureNowAndThen(player, kLongPause, AnyGesture);
    AnimateAndDrive(player);
    PushAlongGround(player, kMarchSpeed);
}

void ControlSailor(Player& player) {
    if (!IsUpAndAbout(player)) return;
    FireIfAsked(player);
    LevelBody(player, 1);
    Steer(player);
    // The gesture does not depend on LookFor here, so a sailor may make one even with a target.
    GestureNowAndThen(player, kLongPause, AnyGesture);
    AnimateAndDrive(player);
    PushAlongGround(player, kMarchSpeed);
}

void ControlStromb(Player& player) {
    // Comes before the check, so the body is levelled in death too.
    LevelBody(player, 1);
    if (!IsUpAndAbout(player)) return;
    FireIfAsked(player);
    TakeTurnRequest(player);
    // The square of the wish with its sign kept: -0.2 turns by only -0.04 where Steer would give
    // -0.1, and 1 turns by 1 instead of 0.5. Both agree at 0.5.
    TurnAboutUp(BodyOf(player), player.Turn * std::fabs(player.Turn));
    if (!player.LookFor) GestureNowAndThen(player, kLongPause, FirstGesture);
    AnimateAndDrive(player);
}

void ControlTraitor(Player& player) {
    // A tenth per tick lets him lean with the slope and straighten gradually.
    LevelBody(player, 0.1f);
    if (!IsUpAndAbout(player)) return;
    Steer(player);
    ShootFromSkis(player);
    Animate(player);
    // The animation may have led back to a state on foot. These all lie below kSki in the order of
    // states.
    if (player.Lower.CurState < kSki) player.Lower.CurState = kSki;

    Project& body = BodyOf(player);
    if (player.Forward > 0) body.Drive = 1; // and he never brakes
    StaggerIfBurning(player, 0.2f);
    PushAlongGround(player, kSkiSpeed);
    // Part numbers follow the order in which CreateTraitor builds him: body, model, weapon, then
    // the two skis.
    constexpr int kLeftSki = 3, kRightSki = 4;
    for (const int ski : {kLeftSki, kRightSki}) AlignToGroundFace(body, PartOf(player, ski));
}

void ControlTsar(Player& player) {
    LevelBody(player, 1);
    if (!IsUpAndAbout(player)) return;
    FireIfAsked(player);
    Steer(player);
    if (!player.LookFor) GestureNowAndThen(player, kLongPause, EitherGesture);
    AnimateAndDrive(player);
    PushAlongGround(player, kMarchSpeed);
}

void ControlCivil(Player& player) {
    StopIfDead(player);
    if (!IsUpAndAbout(player)) return;
    StopSpin(player);
    Steer(player);
    AnimateAndDrive(player);
    StaggerIfBurning(player);
}

void ControlDrMeyer(Player& player) {
    if (!IsUpAndAbout(player)) return;
    StopSpin(player);
    Steer(player);
    AnimateAndDrive(player);
}

void ControlScientist(Player& player) {
    if (!IsUpAndAbout(player)) return;
    LevelBody(player, 1);
    Steer(player);
    AnimateAndDrive(player);
    PushAlongGround(player, kScientistSpeed);
}

// She only ever walks.
void ControlSvetlana(Player& player) {
    // Has to precede ControlCivil, which turns Forward into Drive. Any wish other than 0, even a
    // backward one, becomes half pace ahead.
    if (player.Forward != 0) player.Forward = 0.5f;
    ControlCivil(player);
}
