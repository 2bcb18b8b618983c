/*
 * Chooses one action for an AI and sets how long it lasts. ChooseAIAction goes through the modes
 * in a fixed order and ends in one helper, which sets the action, any path or aim it needs, and a
 * fresh action timer. CanEngageTarget decides between fighting and cover; it draws random numbers
 * and uses up the grenade warning, so call it once for each decision. The fire toggle has its own
 * clock, NextDecisionTick, apart from the action timer.
 */
#include "script/ai/decisions.h"

#include "base/fatal.h"
#include "base/random.h"
#include "script/ai/cover.h"
#include "script/ai/routes.h"
#include "script/ai/senses.h"

namespace {

constexpr double kShortestDecision = kTicksPerSecond / 2;
constexpr int kDecisionSpread = 36;

// How long each action lasts unless something cuts it short.
constexpr double kHoldSeconds = 1;
constexpr double kHideSeconds = 1;
constexpr double kFireSeconds = 5.9;
constexpr double kApproachSeconds = 6.1;
constexpr double kCoverSeconds = 6.7;
constexpr double kPatrolSeconds = 3;

constexpr AIActions kSeekCover = AIAction::Move | AIAction::UntilShotBlocked;

constexpr float kOldManReach = 4; // times his view range
constexpr float kRunOverCosine = 0.714f;
constexpr float kRunOverDistance = 500;

// They keep to their routes whatever happens, unless they are told to stand guard.
bool KeepsToRoute(ActorType type) {
    return type == ActorType::Traitor || type == ActorType::Prisoner || type == ActorType::DrMeyer;
}

bool IsCivilian(ActorType type) {
    return type == ActorType::Civil || type == ActorType::NewCivil || type == ActorType::Svetlana;
}

// True within 500 of a vehicle whose Dof axis points to within about 44 degrees of the AI. Speed
// plays no part, so a standing vehicle counts as well. The root is used because the target may be
// riding in something that another player owns.
bool IsAboutToBeRunOver(const AI& ai) {
    if (PlayerIsDead(ai.Player->LookFor)) return false;
    const Project& root = RootOf(BodyOf(*ai.Player->LookFor));
    if (!root.Owner || !IsVehicle(*root.Owner) || root.Owner->Flags.Has(PlayerFlag::Suspended)) return false;
    const Vec3 toAI = PositionOf(ai) - root.Position.R;
    return Dot(UnitOr(toAI), root.Dof.R) > kRunOverCosine && Length(toAI) < kRunOverDistance;
}

void Patrol(AI& ai) {
    ai.Action = AIAction::Move;
    if (ai.Alert > 0 && !KeepsToRoute(ai.Player->Type)) ai.Action.Set(AIAction::UntilShotClear);
    AdvanceOnRoute(ai, false, kWalkerLookahead);
    // If no path leads to the current point, the route is advanced once more with the flag set and
    // the search repeated. The second result is not checked; the timer brings the next attempt.
    if (!PathToPoint(ai, ai.MoveTo)) {
        AdvanceOnRoute(ai, true, kWalkerLookahead);
        PathToPoint(ai, ai.MoveTo);
    }
    SetAIActionTimer(ai, kPatrolSeconds);
}

void Hold(AI& ai) {
    ai.AimPoint = ai.Route[1];
    ai.Action = AIAction::Hold;
    SetAIActionTimer(ai, kHoldSeconds);
}

void SeekCover(AI& ai, double seconds) {
    ai.Action = kSeekCover;
    TakeCover(ai);
    SetAIActionTimer(ai, seconds);
}

void OpenFire(AI& ai) {
    ai.Action = AIAction::Fire;
    SetNextAIDecision(ai, true);
    // Three times in four it crouches before it fires.
    if (Rand() % 4 != 0) ai.Action.Set(AIAction::CrouchFirst);
    SetAIActionTimer(ai, kFireSeconds);
}

void MoveIntoFirePosition(AI& ai) {
    if (!ai.Player->LookFor) FatalError("AI->LookFor NULL in MoveIntoFirePosition().");
    ai.Action = AIAction::Move | (TargetInViewRange(ai) ? AIAction::UntilShotClear : AIAction::UntilShotBlocked);
    MoveToTarget(ai);
    PathToPoint(ai, ai.MoveTo);
    SetAIActionTimer(ai, kApproachSeconds);
}

} // namespace

void SetNextAIDecision(AI& ai, bool mayFire) {
    ai.FireToggle = mayFire;
    ai.NextDecisionTick =
        ToInt(gPacketCounter + kShortestDecision + Rand() % kDecisionSpread + ai.Player->FireInterval);
}

void SetAIActionTimer(AI& ai, double seconds) {
    ai.ActionTimerStart = gPacketCounter;
    ai.ActionTimerLength = SecondsToTicks(seconds);
}

// A length of 0 is done at once, which is what Reconsider relies on. A stopped timer is never
// done.
bool AIActionTimerDone(const AI& ai) {
    return ai.ActionTimerStart != kTimerStopped && gPacketCounter >= ai.ActionTimerStart + ai.ActionTimerLength;
}

void ChooseAIAction(AI& ai) {
    if (AIActionTimerDone(ai)) ai.ActionTimerStart = kTimerStopped;
    // Has finds Patrol among other modes, while the comparison with Guard wants that mode alone.
    if (ai.Mode.Has(AIMode::Patrol) || (KeepsToRoute(ai.Player->Type) && ai.Mode != AIMode::Guard)) return Patrol(ai);
    if (ai.Mode.Has(AIMode::Follow)) FatalError("FollowPlayer mode.");
    if (!ai.Mode.Has(AIMode::Attack)) return Hold(ai);
    if (!ai.Player->LookFor) return SeekCover(ai, kHideSeconds);
    // Asked only once a target is known, and before the line of fire, so an AI that prefers cover
    // does not shoot even with a clear shot.
    if (!CanEngageTarget(ai)) return SeekCover(ai, kCoverSeconds);
    if (AIHasClearShot(ai) && TargetInViewRange(ai)) return OpenFire(ai);
    MoveIntoFirePosition(ai);
}

bool CanEngageTarget(AI& ai) {
    const Player& player = *ai.Player;
    if (player.Flags.Has(PlayerFlag::OnObject)) return true;
    // Before the empty path: a civilian never fights, and a grenade's warning is never lost, whatever the path.
    if (IsCivilian(player.Type)) return false;
    if (ai.Mode.Has(AIMode::FleeGrenade)) {
        ai.Mode.Clear(AIMode::FleeGrenade);
        return false;
    }
    if (ai.Path[0].IsEnd() && ai.Path[1].IsEnd()) return true;
    if (player.Type == ActorType::OldFool && player.LookFor &&
        Distance(PositionOf(ai), PositionOf(*player.LookFor)) > kOldManReach * ai.ViewRange) {
        return false;
    }
    if (IsAboutToBeRunOver(ai)) return false;
    // Action is still the previous one here. After a move, to cover or towards the target, the AI
    // engages for certain; after standing still it is an even chance.
    return ai.Action.Has(AIAction::Move) || (Rand() & 1);
}
