#include "script/ai/cover.h"

#include "base/random.h"
#include "script/ai/ai_list.h"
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

bool IsTakenByOther(const Project& cover, const AI& ai) {
    for (const AI* other = AIList; other; other = other->Next) {
        if (other != &ai && other->Cover == cover.ProInx) return true;
    }
    return false;
}

float RandomNearOrigin() { return static_cast<float>(5 - Rand() % 9); }

} // namespace

void FindClosestCover(AI& ai) {
    CollectCoverObjects(ai);
    const Vec3 position = PositionOf(ai);
    const Vec3 threat = ai.Player->LookFor ? PositionOf(*ai.Player->LookFor) : position;

    ai.Cover = kNoProject;
    float nearestSq = std::numeric_limits<float>::infinity();
    for (const Project* cover : CoverObjects) {
        const float distanceSq = DistanceSq(cover->Position.R, position);
        if (distanceSq >= nearestSq || DistanceSq(cover->Position.R, threat) < distanceSq - 1) continue;
        if (!cover->IsActive() || IsTakenByOther(*cover, ai)) continue;
        ai.Cover = cover->ProInx;
        nearestSq = distanceSq;
    }
}

void TakeCover(AI& ai) {
    FindClosestCover(ai);
    if (ai.Cover == kNoProject) return Reconsider(ai);
    const Project& cover = *Pro[ai.Cover];
    const Player* target = ai.Player->LookFor;
    const Vec3 threat = target ? PositionOf(*target) : Vec3{RandomNearOrigin(), 0, RandomNearOrigin()};
    const Vec3 away = UnitOr(Flat(cover.Position.R - threat));
    ai.MoveTo = cover.Position.R + away * (LargerExtent(cover) / 2 + kDistanceBehindCover);
    PathToPoint(ai, ai.MoveTo);
}

void ForgetCoverObjects() {
    CoverObjects.clear();
    Collected = false;
}
