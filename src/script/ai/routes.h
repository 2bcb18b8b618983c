// Following the route that a level gives an AI, and the path that a search gives it.
#pragma once

#include "script/ai/ai.h"

// How far along the next segment the move-to point has come when the current one is done.
constexpr float kWalkerLookahead = 1;
constexpr float kDriverLookahead = 0.25f;

// 0 at the start of the current segment and 1 at its end, seen from above.
float RouteSegmentProgress(const AI& ai);
// These three set the move-to point. `force` leaves the current segment even if it is not done.
void AdvanceOnRoute(AI& ai, bool force, float lookahead);
void StepTowardTarget(AI& ai);
void MoveToTarget(AI& ai);

// False when the point's cell is not free; there is a path toward it all the same.
bool PathToPoint(AI& ai, Vec3 point);

enum class PathState { Open, Done, Obstructed };
// Moves the path index past the waypoints that lie behind.
PathState FollowPath(AI& ai);
