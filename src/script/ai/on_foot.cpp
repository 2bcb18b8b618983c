// Turns the action of a person or an animal into its inputs.
#include "actors/persons/state_machine.h"
#include "base/random.h"
#include "script/ai/aiming.h"
#include "script/ai/decisions.h"
#include "script/ai/path_search.h"
#include "script/ai/routes.h"
#include "script/ai/senses.h"
#include "script/ai/steering.h"

namespace {

// A turn below this counts as on target, so the button is chosen while a little turning is left.
constexpr float kOnTargetTurn = 0.05f;
// The cosine of about 1.8 degrees.
constexpr float kAimedAtCosine = 0.9995f;
constexpr double kTicksForDodge = 1.5 * kTicksPerSecond;
constexpr int kDodgeOdds = 32;

// A power of two, since IsTurnOf masks the tick with the period less one.
constexpr int kPathCheckPeriod = 8;
constexpr float kTurnOnTheSpot = 0.925f;
constexpr float kWalkingPace = 0.5f;
constexpr float kRunningPace = 1;

// To a computer-driven person the jump button means crouch, and the use button a roll to the side.
constexpr Button kCrouch = Button::Jump;
constexpr Button kDodge = Button::Use;

// Needs a target and an aim point computed this tick. The target must face this AI almost exactly,
// and both the next decision and the end of the action must be more than a second and a half away.
// The random draw comes last, so no number is used up unless the rest holds.
bool WantsToDodge(const AI& ai) {
    const Vec3 fromTarget = UnitOr(Flat(PositionOf(ai) - ai.AimPoint));
    return Dot(BodyOf(*ai.Player->LookFor).Dof.R, fromTarget) > kAimedAtCosine &&
           ai.NextDecisionTick - gPacketCounter > kTicksForDodge &&
           ai.ActionTimerStart + ai.ActionTimerLength - gPacketCounter > kTicksForDodge && Rand() % kDodgeOdds == 0;
}

// For when the weapon points at the target.
ButtonFlags ChooseButton(AI& ai) {
    // Cleared as it is used, so that the crouch is pressed once and the next call goes on to the
    // other choices.
    if (ai.Action.Has(AIAction::CrouchFirst)) {
        ai.Action.Clear(AIAction::CrouchFirst);
        return kCrouch;
    }
    if (ai.FireToggle) return Button::Fire;
    if (WantsToDodge(ai)) return kDodge;
    if (!IsInState51(*ai.Player)) Reconsider(ai);
    return {};
}

// The aim point is computed before anything reads it: the turn here, and later the test for a
// dodge.
AIInput StandAndAim(AI& ai) {
    Aim aim;
    if (const Player* target = ai.Player->LookFor) {
        ComputeAimPoint(ai, {}, BodyOf(*target), 1);
        aim = AimAtPoint(WeaponOf(ai), PositionOf(ai), ai.AimPoint);
    }
    AIInput input{.Side = aim.Turn};
    // Without a target TargetInViewRange is false, so ChooseButton, which reads the target, is
    // never reached without one. The turn is kept even when the action is reconsidered.
    if (!ai.Action.Has(AIAction::Fire) || !AIHasClearShot(ai) || !TargetInViewRange(ai)) {
        Reconsider(ai);
    } else if (aim.Facing < 0 && std::fabs(aim.Turn) < kOnTargetTurn) {
        input.Buttons = ChooseButton(ai);
    }
    return input;
}

Vec3 SteeringPoint(AI& ai) {
    // The traitor is on skis and takes no notice of the map.
    if (ai.Player->Type == ActorType::Traitor) {
        AdvanceOnRoute(ai, false, kWalkerLookahead);
        return ai.MoveTo;
    }
    return ai.Path[ai.PathIndex + 2].Position + Vec3{0, PositionOf(ai).Y, 0};
}

// MakePath repeats its last record, so both tests hold only once the index is on the end. A
// sharper turn than the limit, such as 0.95, is made standing.
float Pace(const AI& ai, float turn) {
    const bool arrived = ai.Path[ai.PathIndex].IsEnd() && ai.Path[ai.PathIndex + 1].IsEnd();
    if (arrived || std::fabs(turn) > kTurnOnTheSpot || ai.Player->Flags.Has(PlayerFlag::OnObject)) return 0;
    return ai.Alert != 0 ? kRunningPace : kWalkingPace;
}

AIInput Walk(AI& ai) {
    if (FollowPath(ai) == PathState::Obstructed) PathToPoint(ai, ai.MoveTo);
    // FollowPath knows only the costs found at the time of the search. The nearest player may have
    // moved onto the path since, which is checked once in eight ticks.
    if (IsTurnOf(ai, kPathCheckPeriod) && RouteBlocked(ai, std::span(ai.Path).subspan(ai.PathIndex))) {
        PathToPoint(ai, ai.MoveTo);
    }
    const float turn = AimAtPoint(WeaponOf(ai), PositionOf(ai), SteeringPoint(ai)).Turn;
    if (ai.Action.Has(AIHasClearShot(ai) ? AIAction::UntilShotClear : AIAction::UntilShotBlocked)) Reconsider(ai);
    return {.Side = turn, .Forward = Pace(ai, turn)};
}

} // namespace

void SetAIGuard(AI& ai) {
    SenseAI(ai);
    if (!ai.State.Has(AIFlag::Sensing)) return HandOver(ai, {});
    // A new action is chosen before the branches below, so it takes effect in this same tick.
    if ((ai.Action.Has(AIAction::Move) && FollowPath(ai) == PathState::Done) || AIActionTimerDone(ai))
        ChooseAIAction(ai);

    AIInput input;
    if (ai.Action.Has(AIAction::Hold | AIAction::Fire)) {
        input = StandAndAim(ai);
    } else if (ai.Action.Has(AIAction::Move)) {
        input = Walk(ai);
    }
    // Replaces any pace that Walk chose, even a stop for a sharp turn.
    if (ai.Player->Type == ActorType::DrMeyer && ai.Mode == AIMode::Patrol) input.Forward = kRunningPace;
    HandOver(ai, input);
}
