/*
 * Leaves fading prints under walking bodies. The tick callbacks decide whether a body may leave
 * marks at all, and SpawnTrackPrint then checks movement, ground contact and the distance to the
 * last print. The owner's LinkedEffect remembers that last print, and FadeTrackPrint ends each
 * one.
 */
#include "actors/effects/tracks.h"

#include "actors/effects/effect.h"
#include "actors/persons/red.h"
#include "world/hierarchy.h"
#include "world/landscape.h"

namespace {

void FadeTrackPrint(Project& print) {
    if (!print.Flags.Has(ProjectFlag::Drawn)) return;
    // Hidden one tick before its lifetime runs out.
    if (AgeOf(print) + 1 == print.Lifetime) return ClearFlags(print, ProjectFlag::Drawn);
    const float share = LifeShareOf(print);
    // Both branches meet at 240: a share of 0.9 gives 240, 0.95 gives 120 and 1 gives 0.
    SetProjectOpacity(print, share <= 0.9f ? 240 : ToInt<uint8_t>((1 - share) * 2400));
}

bool IsCloseToLastPrint(const Project& owner, float spacingSq) {
    // Without an earlier print, or once it has expired, nothing holds back the next one.
    if (owner.LinkedEffect == kNoProject) return false;
    const Project& last = *Pro[owner.LinkedEffect];
    return last.IsActive() && DistanceSq(last.Position.R, owner.Position.R) < spacingSq;
}

void LeavePrint(Project& body) {
    if (!HasEffects(kTrailEffects) || IsFarFromCamera(body.Position.R)) return;
    SpawnTrackPrint(body, {0, body.Radius * 0.9f, 0}, "ManTrack", Square(20), 1.5f);
}

} // namespace

void SpawnTrackPrint(Project& owner, Vec3 offset, std::string_view name, float spacingSq, float seconds) {
    if (!owner.Flags.Has(ProjectFlag::Moving) || !owner.GroundContact.Any() || LengthSq(owner.Velocity) < 1) return;
    if (IsCloseToLastPrint(owner, spacingSq)) return;
    // A shadow already lies flat on the ground.
    const Project* shadow = (owner.Owner ? BodyOf(*owner.Owner) : owner).Shadow;
    if (!shadow) return;

    Project& print = SpawnEffect(name, SecondsToTicks(seconds), ProjectFlag::NotLit, kSimulated);
    owner.LinkedEffect = print.ProInx;
    CopyAxes(print, *shadow);
    // Y grows downwards, so this lifts the print one unit off the ground.
    print.Position.R = owner.Position.R + offset - Vec3{0, 1, 0};
    print.ViewDistanceFactor = kAlwaysInView;
    print.TickCallback = FadeTrackPrint;
    for (Face* face : print.Large()->Faces) face->Flags.Set(FaceFlag::ColourAsGiven);
}

void LeaveFootprints(Project& body) {
    if (!body.Owner || body.Owner->Flags.Has(PlayerFlag::OnObject)) {
        // Dropping the callback ends the prints for good, even if the person later steps off the
        // object.
        body.TickCallback = nullptr;
    } else {
        LeavePrint(body);
    }
}

void LeaveRedFootprints(Project& body) {
    if (!body.Owner) {
        body.TickCallback = nullptr;
        return;
    }
    const bool skiing = PartOf(*body.Owner, kRedLeftSki).Flags.Has(ProjectFlag::Drawn);
    if (!body.Owner->Flags.Has(PlayerFlag::OnObject) && !skiing && !HasWaterFace(body.LandFace)) LeavePrint(body);
}

// Tanks leave no marks on the ground.
void LeaveTankTrack(Project&) {}
