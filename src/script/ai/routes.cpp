/*
 * Keeps an AI's place on its route and on its searched path. AdvanceOnRoute steps the route index
 * and derives the move-to point from it; PathToPoint fills the path from the AI's own cell, and
 * FollowPath then moves the path index along it. Nothing here moves the AI: the caller steers by
 * what is left in its record.
 */
#include "script/ai/routes.h"

#include "script/ai/ai_list.h"
#include "script/ai/ai_map.h"
#include "script/ai/path_search.h"
#include "script/ai/senses.h"
#include "script/machine/engine_events.h"

#include <algorithm>

namespace {

constexpr int kMaxExpansions = 200;
// The progress on a segment of no length.
constexpr float kJustPassed = 1.001f;

// Runs later from the queue, by when the player may have died.
void ScriptPatrolEnd(intptr_t argument) {
    const AI& ai = *reinterpret_cast<AI*>(argument);
    if (!PlayerIsDead(ai.Player)) RaiseScriptEvent(BodyOf(ai), "patrolend");
}

// The flag keeps the repeated calls on one segment from queueing the event again.
void QueuePatrolEnd(AI& ai) {
    if (ai.State.Has(AIFlag::PatrolEndQueued)) return;
    ai.State.Set(AIFlag::PatrolEndQueued);
    QueueAICall(ai, gPacketCounter, ScriptPatrolEnd);
}

} // namespace

// With 4 left of a segment of 10 this is 1 - 40 / 100 = 0.6; 2 beyond the end it is 1.2. A segment
// of no length counts as passed, which also avoids a division by zero.
float RouteSegmentProgress(const AI& ai) {
    const Vec3 segment = Flat(ai.RoutePoint(1) - ai.RoutePoint(0));
    if (IsNearZero(LengthSq(segment))) return kJustPassed;
    return 1 - Dot(ai.RoutePoint(1) - PositionOf(ai), segment) / LengthSq(segment);
}

// The route must not be empty, as the index wraps by its size. Progress is measured again after
// the step, since it then belongs to the new segment.
void AdvanceOnRoute(AI& ai, bool force, float lookahead) {
    const int count = static_cast<int>(ai.Route.size());
    if (force || RouteSegmentProgress(ai) > 1) ai.RouteIndex = (ai.RouteIndex + 1) % count;
    if (ai.RouteIndex == count - 2) QueuePatrolEnd(ai);
    ai.MoveTo = Lerp(ai.RoutePoint(1), ai.RoutePoint(2), std::max(RouteSegmentProgress(ai), 0.0f) * lookahead);
}

void StepTowardTarget(AI& ai) {
    const Player* target = ai.Player->LookFor;
    const Vec3 direction = target ? PositionOf(*target) - PositionOf(ai) : ai.Route[1] - ai.Route[0];
    ai.MoveTo = PositionOf(ai) + UnitOr(Flat(direction));
}

void MoveToTarget(AI& ai) { ai.MoveTo = PositionOf(*ai.Player->LookFor); }

bool PathToPoint(AI& ai, Vec3 point) {
    ai.PathIndex = 0;
    return FindPath(ai, WorldToAIMap(PositionOf(ai)), WorldToAIMap(point), ai.Path, kMaxExpansions);
}

// A waypoint is behind once the way on from it no longer points away from the AI. The end record
// is marked blocked, so the answer is Obstructed when it comes two ahead, and Walk searches anew
// before a cut-off path runs out.
PathState FollowPath(AI& ai) {
    const Vec3 position = PositionOf(ai);
    for (; ai.PathIndex < kPathCapacity - 1; ++ai.PathIndex) {
        const Waypoint& next = ai.Path[ai.PathIndex + 1];
        const Waypoint& afterNext = ai.Path[ai.PathIndex + 2];
        if (ai.Path[ai.PathIndex].IsEnd() || next.IsEnd()) break;
        if (Dot(afterNext.Position - next.Position, next.Position - position) > 0) {
            return afterNext.Cost == CostClass::Free ? PathState::Open : PathState::Obstructed;
        }
    }
    return PathState::Done;
}
