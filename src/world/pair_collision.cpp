/*
 * Tests two projects against each other, cheap checks first. MayCollide turns pairs away by class,
 * flags, owner or activity, and TestPair works on a pair that has passed it. TestPair notes which
 * of the two is above the other, drops the pair if their swept boxes miss in height, and hands
 * pickups to their script. Other pairs go to detect(), which holds the faces of one collision
 * shape against the other project.
 */
#include "world/pair_collision.h"

#include "base/fatal.h"
#include "world/contact.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <utility>

namespace {

// What "HitItem" is told about the toucher.
enum ToucherKind { kLocalPlayer, kOtherPlayer, kOccupiedVehicle };

bool OverlapInHeight(const Box& a, const Box& b) { return a.Low.Y <= b.High.Y && b.Low.Y <= a.High.Y; }

void ConsiderStandingOn(Project& upper, const Project& lower) {
    const Vec3 place = upper.Position.R;
    // Y grows downward, so upper's centre must be above the lowest point of lower's sphere: with
    // lower at Y 10 and a Radius of 5, a Y under 15 passes. As BaseRadius must be strictly
    // smaller, at most one of TestPair's two calls gets past this line.
    if (!(upper.BaseRadius < lower.BaseRadius && lower.Radius + lower.Position.R.Y > place.Y)) return;
    if (lower.Flags.Has(ProjectFlag::IgnoresOwnKind)) return;

    const auto distanceSq = [place](const Project& other) { return LengthSq(Flat(other.Position.R - place)); };
    if (upper.StoodOnProject <= 0 || distanceSq(lower) < distanceSq(*Pro[upper.StoodOnProject])) {
        upper.StoodOnProject = lower.ProInx;
    }
}

bool IsPickup(const Project& project) {
    return project.Flags.Has(ProjectFlag::WorldItem) && HasScriptFunction(project, "HitItem");
}

void TellOfPickup(Project& project, Project& other) {
    static constexpr Vec3 kNowhere;
    if (project.IsActive() && project.HitCallback) project.HitCallback(project, &other, 0, &kNowhere, &kNowhere);
}

// Only the body of a human player or of an occupied vehicle picks things up.
bool TouchItem(Project& item, Project& toucher) {
    const Player* owner = toucher.Owner;
    if (!owner || !IsBodyOf(*owner, toucher)) return false;
    if (IsVehicleActor(*owner)) {
        if (!IsOccupiedVehicle(*owner)) return false;
        RaiseHitItem(item, toucher, kOccupiedVehicle, 0);
    } else {
        const int index = HumanPlayerIndex(*owner);
        if (index < 0) return false;
        RaiseHitItem(item, toucher, owner == LocalPlayer() ? kLocalPlayer : kOtherPlayer, index);
    }
    TellOfPickup(toucher, item);
    TellOfPickup(item, toucher);
    return true;
}

bool IsProjectile(const Project& project) { return project.ShotKind.Has(ShotBit::Projectile); }

// The faces are those of the project that stands still, else of the larger one, and never of a projectile.
bool GivesTheFaces(Project& a, Project& b) {
    if (IsProjectile(a)) return false;
    const bool aMoves = RootOf(a).Flags.Has(ProjectFlag::Moving);
    const bool bMoves = RootOf(b).Flags.Has(ProjectFlag::Moving);
    // If both move and their radii are equal, a gives the faces.
    const bool bComesFirst = aMoves && (!bMoves || b.Radius > a.Radius);
    return !bComesFirst || IsProjectile(b);
}

// False when a face of no area has ended the whole test of the pair.
bool detect(Project& faceOwner, Project& vertexOwner, bool& touched) {
    if (faceOwner.CollisionObject->Vertices.empty() || vertexOwner.CollisionObject->Vertices.empty()) {
        FatalError("0 vertices in detect.");
    }
    for (const Face* face : faceOwner.CollisionObject->Faces) {
        const Vec3 normal = UnitOr(InwardNormalP(*face));
        if (IsZero(normal)) return false;
        // The |= makes the call even after a touch, so later faces still get their contacts.
        touched |= VertexFaceContact(faceOwner, *face, normal, vertexOwner);
    }
    return true;
}

} // namespace

bool MayCollide(const Project& a, const Project& b) {
    using enum CollisionBit;
    const auto first = a.CollisionClass, second = b.CollisionClass;
    if ((first & second).Has(Mortal | Passive | Unhittable | Projectile)) return false;
    if (first.Has(Unhittable) && second.Has(Simulated)) return false;
    if (second.Has(Unhittable) && first.Has(Simulated)) return false;
    if ((a.Flags & b.Flags).Has(ProjectFlag::IgnoresOwnKind)) return false;
    // A contact earlier in the pass may have freed one of them.
    return (!a.Owner || a.Owner != b.Owner) && a.IsActive() && b.IsActive();
}

bool TestPair(Project& a, Project& b) {
    // The verdict is kept in the project, so one left from an earlier pair would otherwise answer
    // for this one.
    a.HitVerdict = b.HitVerdict = kHitNotAsked;
    ConsiderStandingOn(a, b);
    ConsiderStandingOn(b, a);
    if (!OverlapInHeight(SweptBoxOfPart(a), SweptBoxOfPart(b))) return false;
    // A pickup ends the test here even when TouchItem turns the toucher away, so it never reaches
    // the faces.
    if (IsPickup(a)) return TouchItem(a, b);
    if (IsPickup(b)) return TouchItem(b, a);

    const auto [faces, vertices] = GivesTheFaces(a, b) ? std::pair(&a, &b) : std::pair(&b, &a);
    bool touched = false;
    // One call holds only one project's faces against the other. Two of the same type are tested
    // both ways, unless a face of no area ended the first call.
    if (detect(*faces, *vertices, touched) && a.Dataindex == b.Dataindex) detect(*vertices, *faces, touched);
    return touched;
}
