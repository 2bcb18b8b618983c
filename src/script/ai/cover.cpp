/*
 * Picks a hiding place for an AI and sends it to the side away from its threat. TakeCover calls
 * FindClosestCover, which gathers the candidates once and claims one through SetCover, and then
 * searches a path to a point behind it. CoverObjects holds plain pointers to projects, so
 * ForgetCoverObjects must run before a search could meet one that is gone. Takers holds the
 * claims, so an AI's Cover has to change through SetCover or the counts drift.
 */
#include "script/ai/cover.h"

#include "base/random.h"
#include "script/ai/decisions.h"
#include "script/ai/routes.h"
#include "world/landscape.h"

#include <algorithm>

namespace {

constexpr size_t kMaxCoverObjects = 1999;
constexpr float kSmallestCover = 60;
constexpr float kLargestCover = 300;
constexpr float kDistanceBehindCover = 30;

std::vector<const Project*> CoverObjects;
bool Collected = false;
// By project index: how many AIs have it as their cover.
std::vector<int> Takers;

float LargerExtent(const Project& project) {
    return std::max(project.BoxMax.X - project.BoxMin.X, project.BoxMax.Z - project.BoxMin.Z);
}

float SmallerExtent(const Project& project) {
    return std::min(project.BoxMax.X - project.BoxMin.X, project.BoxMax.Z - project.BoxMin.Z);
}

bool GivesCover(const Project& project) {
    return project.Flags.HasAll(ProjectFlag::CanBeHit | ProjectFlag::Drawn) &&
           !project.Flags.Has(ProjectFlag::Moving | ProjectFlag::WorldItem) && !project.Owner && !project.Mother &&
           &project != &Camera() && project.ProInx != gLandScape && !project.HitCallback && project.CollisionObject &&
           !project.CollisionObject->Vertices.empty() && LargerExtent(project) <= kLargestCover &&
           SmallerExtent(project) >= kSmallestCover;
}

// Before the first collision pass nothing has a box yet; the AI's own tells.
void CollectCoverObjects(const AI& ai) {
    if (Collected || (IsZero(BodyOf(ai).BoxMin) && IsZero(BodyOf(ai).BoxMax))) return;
    for (const Project* project : Pro) {
        if (GivesCover(*project) && CoverObjects.size() < kMaxCoverObjects) CoverObjects.push_back(project);
    }
    Collected = true;
}

// An index past the end of Takers belongs to a project that nobody has claimed yet, so it counts
// as free.
bool IsTaken(const Project& cover) { return cover.ProInx < std::ssize(Takers) && Takers[cover.ProInx] > 0; }

float RandomNearOrigin() { return static_cast<float>(5 - Rand() % 9); }

} // namespace

void SetCover(AI& ai, int proInx) {
    Takers.resize(Pro.size());
    if (ai.Cover != kNoProject) --Takers[ai.Cover];
    ai.Cover = proInx;
    if (ai.Cover != kNoProject) ++Takers[ai.Cover];
}

void FindClosestCover(AI& ai) {
    CollectCoverObjects(ai);
    const Vec3 position = PositionOf(ai);
    const Vec3 threat = ai.Player->LookFor ? PositionOf(*ai.Player->LookFor) : position;

    // Gives up the old claim first; otherwise the AI's own cover would look taken and could not be
    // chosen again.
    SetCover(ai, kNoProject);
    int nearest = kNoProject;
    float nearestSq = std::numeric_limits<float>::infinity();
    for (const Project* cover : CoverObjects) {
        const float distanceSq = DistanceSq(cover->Position.R, position);
        // With the AI at 0 and its target at 100, an object at 40 stays (1600 against 3600) and
        // one at 60 is skipped (3600 against 1600). Without a target both distances are equal, so
        // this test rejects nothing.
        if (distanceSq >= nearestSq || DistanceSq(cover->Position.R, threat) < distanceSq - 1) continue;
        if (!cover->IsActive() || IsTaken(*cover)) continue;
        nearest = cover->ProInx;
        nearestSq = distanceSq;
    }
    SetCover(ai, nearest);
}

void TakeCover(AI& ai) {
    FindClosestCover(ai);
    if (ai.Cover == kNoProject) return Reconsider(ai);
    const Project& cover = *Pro[ai.Cover];
    const Player* target = ai.Player->LookFor;
    const Vec3 threat = target ? PositionOf(*target) : Vec3{RandomNearOrigin(), 0, RandomNearOrigin()};
    const Vec3 away = UnitOr(Flat(cover.Position.R - threat));
    // Half the larger extent clears the object whichever way it is turned to the threat: an extent
    // of 200 gives a point 130 from its centre.
    ai.MoveTo = cover.Position.R + away * (LargerExtent(cover) / 2 + kDistanceBehindCover);
    PathToPoint(ai, ai.MoveTo);
}

void ForgetCoverObjects() {
    CoverObjects.clear();
    Collected = false;
}
