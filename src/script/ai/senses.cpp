/*
 * Updates what an AI knows in each tick. Hearing runs every time, looking and probing on their own
 * turns, and the result is kept in the player's target and LineOfFire. From these SenseAI then
 * raises or lowers the alert and, through it, ends an attack. The order matters: a target must be
 * chosen before it can be probed.
 */
#include "script/ai/senses.h"

#include "actors/player_links.h"
#include "script/ai/decisions.h"
#include "script/ai/gunfire.h"
#include "script/machine/engine_events.h"
#include "world/land_view.h"

#include <algorithm>

namespace {

// A multiple of the probe period, so each tick of looking is also one of probing and a new target
// is probed at once.
constexpr int kLookPeriod = 32;
constexpr int kProbePeriod = 16;
// Of the squared view distance.
constexpr float kSensingReach = 1.1f;
// From alerted to calm in a hundred seconds.
constexpr float kAlertDecay = 1.0f / 3640;

// The event is raised for every shot heard, but the shooter becomes the target only if there is
// none yet.
void Listen(AI& ai) {
    Player* shooter = HeardGunfire(ai);
    if (!shooter) return;
    RaiseScriptEvent(BodyOf(ai), "heardfiring", 0);
    if (ai.Player->LookFor) return;
    SetTarget(*ai.Player, shooter);
    ai.Alert = 1;
    if (ai.Mode.Has(AIMode::Attack)) return;
    SwitchMode(ai, AIMode::Attack);
    RaiseScriptEvent(BodyOf(ai), "seeplayer", 0);
}

// Far from the camera an AI sleeps.
void WakeAndLook(AI& ai) {
    // The factor applies to the square, so the distance itself grows by about 5 percent: 100
    // becomes 105.
    const bool awake = DistanceSq(PositionOf(ai), Camera().Position.R) < kSensingReach * Square(GetViewDistance());
    ai.State.Assign(AIFlag::Sensing, awake);
    if (ai.State.Has(AIFlag::OnFoot)) (awake ? SetFlags : ClearFlags)(BodyOf(ai), ProjectFlag::Moving);
    if (awake) LookForTarget(ai);
}

void CheckLineOfFire(AI& ai) {
    Player& player = *ai.Player;
    if (!ai.State.Has(AIFlag::Sensing) || !player.LookFor) return;
    const Vec3 target = PositionOf(*player.LookFor);
    // Out of range the answer is known without a probe.
    if (DistanceSq(PositionOf(ai), target) <= Square(ai.MaxViewRange)) {
        LookForObstacles(player, WeaponOf(ai), ai.FiringOffset, target);
    } else {
        player.LineOfFire = LineOfFireBit::NoClearShot;
    }
}

// An alert of 0 drops below zero at once, so an attack without any alert ends at the first call.
void CalmDown(AI& ai) {
    ai.Alert -= kAlertDecay;
    if (ai.Alert >= 0) return;
    ai.Alert = 0;
    if (ai.Mode.Has(AIMode::Attack)) ai.Mode = ai.BaseMode;
}

bool TargetsFriend(const Player& player) { return player.LookFor && SharedTeams(player, *player.LookFor); }

} // namespace

void SenseAI(AI& ai) {
    const Player& player = *ai.Player;
    if (player.Type == ActorType::Mercedes) return;
    Listen(ai);
    if (IsTurnOf(ai, kLookPeriod)) WakeAndLook(ai);
    if (IsTurnOf(ai, kProbePeriod)) CheckLineOfFire(ai);

    if (AIHasClearShot(ai)) {
        // The flag can be clear without a target, hence the test for one.
        if (player.LookFor && !TargetsFriend(player)) ai.Alert = 1;
        if (ai.State.Has(AIFlag::Sensing)) RaiseScriptEvent(BodyOf(ai), "seeplayer", 0);
    } else {
        CalmDown(ai);
    }
    if (TargetsFriend(player) && ai.Mode.Has(AIMode::Attack)) SwitchMode(ai, ai.BaseMode);
}

bool TargetInViewRange(AI& ai) {
    const Player* target = ai.Player->LookFor;
    if (!target) return false;
    // Not a mere query: the cap on the view range stays in the AI's record.
    ai.ViewRange = std::min(ai.ViewRange, ai.MaxViewRange);
    return DistanceSq(PositionOf(ai), PositionOf(*target)) <= Square(ai.ViewRange);
}

// The old answer was about the former target; left standing, it could let the AI fire at the new
// one unprobed.
void SetTarget(Player& player, Player* target) {
    SetLookFor(player, target);
    player.LineOfFire = LineOfFireBit::NoClearShot;
}
