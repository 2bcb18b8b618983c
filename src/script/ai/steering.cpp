/*
 * Turns what an AI has decided into one tick of controls for its gun or vehicle. Both kinds work
 * the weapon through the same step and then adjust the result: a gun keeps its fire button only
 * while attacking, and a vehicle adds steering and throttle. HandOver passes the finished input to
 * the player and notes whoever fires.
 */
#include "script/ai/steering.h"

#include "game/session/player_input.h"
#include "script/ai/aiming.h"
#include "script/ai/gunfire.h"
#include "script/ai/senses.h"

#include <algorithm>

namespace {

// How straight a weapon must face its aim point to fire.
constexpr float kCloseAim = -0.98f;
// Facing is a cosine that nears -1 as the weapon points straight at its aim point: -0.95 allows
// about 18 degrees of error, kCloseAim about 11.
constexpr float kRoughAim = -0.95f;

constexpr float kFastestGunTurn = 0.2f;
constexpr float kFastestTurretTurn = 0.25f;
constexpr float kCruisingThrottle = 0.1f;

// Without a clear shot the weapon rests.
AIInput WorkWeapon(AI& ai, Vec3 origin, float firingFacing, float fastestTurn) {
    if (!AIHasClearShot(ai)) return {};
    const Aim aim = AimAtPoint(WeaponOf(ai), origin, ai.AimPoint);
    AIInput input{.Pitch = aim.Vertical, .Turn = std::clamp(aim.Turn, -fastestTurn, fastestTurn)};
    if (ai.FireToggle && aim.Facing < firingFacing && TargetInViewRange(ai)) input.Buttons = Button::Fire;
    return input;
}

// A vehicle has Radius seconds for each segment of its route.
bool IsBehindSchedule(const AI& ai) {
    // A Radius of 0 sets no time, so the vehicle keeps driving, and the division below never meets
    // it.
    if (ai.Radius == 0) return true;
    const Vec3 segment = ai.RoutePoint(1) - ai.RoutePoint(0);
    // Compares the speed needed per tick with the speed made along the segment. A segment 600 long
    // with Radius 10 needs 60 / kTicksPerSecond.
    return Length(segment) / (ai.Radius * kTicksPerSecond) > Dot(BodyOf(ai).Velocity, UnitOr(segment));
}

} // namespace

void HandOver(AI& ai, const AIInput& input) {
    SetPlayerInput(*ai.Player, input.Buttons, input.Pitch, input.Turn, input.Side, input.Forward);
    if (input.Buttons.Has(Button::Fire)) NoteRecentShooter(*ai.Player);
}

void SteerGunAI(AI& ai) {
    if (!ai.State.Has(AIFlag::Sensing)) HandOver(ai, {});
    if (!ai.Player->LookFor) return HandOver(ai, {});
    const float firingFacing = ai.Player->Type == ActorType::AaGun3 ? kRoughAim : kCloseAim;
    AIInput input = WorkWeapon(ai, WorldPositionOf(WeaponOf(ai)), firingFacing, kFastestGunTurn);
    if (!ai.Mode.Has(AIMode::Attack)) input.Buttons = {};
    HandOver(ai, input);
}

void SteerVehicleAI(AI& ai) {
    const Vec3 position = PositionOf(ai);
    // With the goal at the vehicle's own height, a slope does not affect the steering.
    ai.MoveTo.Y = position.Y;
    AIInput input = ai.WeaponPart > 0 ? WorkWeapon(ai, position, kRoughAim, kFastestTurretTurn) : AIInput{};
    input.Side = AimAtPoint(BodyOf(ai), position, ai.MoveTo).Turn;
    if (!ai.Mode.Has(AIMode::Guard) && IsBehindSchedule(ai)) input.Forward = kCruisingThrottle;
    HandOver(ai, input);
}
