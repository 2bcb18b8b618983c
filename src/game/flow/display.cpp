/*
 * Chooses whose eyes the world is seen through and builds each frame from there. The view follows
 * the chosen player's body and part, with the land as a floor for the camera, and any camera lock
 * is applied before the land faces are added and the frame is made. A separate entry jumps the
 * camera to the local player and drops what the view remembered of the old place.
 */
#include "game/flow/display.h"

#include "base/fatal.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/interface.h"
#include "game/session/players.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/land_view.h"
#include "world/views.h"
#include "world/world_frame.h"

#include <utility>

namespace {

// A rider is seen through its vehicle, and that through its carrier; but in first person a gunner looks along its gun.
const Player& ViewedPlayer() {
    // Climbs the Mother links to the topmost project, or in first person stops at the first one
    // whose owner is a vehicle. Each project passed on the way must have an owner.
    for (const Project* project = &BodyOf(*LocalPlayer());; project = project->Mother) {
        if (!project->Owner) FatalError("DisplayWorld motherplayer is null");
        if (!project->Mother || (IsFirstPersonView() && IsVehicle(*project->Owner))) return *project->Owner;
    }
}

// The part that the first-person view turns with.
int CameraPartOf(ActorType type) {
    using enum ActorType;
    constexpr int kTankBarrel = 5, kCarGunHolder = 7, kAimReference = 8, kGunHolder = 2;
    switch (type) {
    case Tank:
    case Tank2:
    case Tank3: return kTankBarrel;
    case Car:
    case Car2: return kCarGunHolder;
    case Red: return kAimReference;
    case AaGun3:
    case PlaneGun:
    case GgGun:
    case BunkerS:
    case BunkerL: return kGunHolder;
    default: return 0;
    }
}

void ClampCameraAboveLand() {
    constexpr float kClearance = 10;
    Project& camera = Camera();
    SetFlags(camera, ProjectFlag::Floats);
    // GetLandFace leaves its answer in the camera's own LandFace, so the earlier face is kept here
    // and put back as the answer is read.
    Face* const remembered = camera.LandFace;
    GetLandFace(camera, camera.Position.R);
    const Face* under = std::exchange(camera.LandFace, remembered);
    // Off the land, or over a hidden face, the camera is left where it is.
    if (!under || under->Flags.Has(FaceFlag::Hidden)) return;

    const Vec3 place = WorldPositionOf(camera);
    // With +y pointing down, "above" means a smaller Y: over land at 50 the camera may go no
    // further down than Y 40.
    const float lowest = HeightR(under, place) - kClearance;
    if (place.Y > lowest) camera.Position.R.Y = lowest;
}

} // namespace

void DisplayWorld() {
    const Player& viewed = ViewedPlayer();
    // The clamp is handed over as a callback, so UpdateView decides when it runs; it acts on the
    // shared camera and takes no state from here.
    UpdateView(BodyOf(viewed), PartOf(viewed, CameraPartOf(viewed.Type)), viewed.CameraOffset, ClampCameraAboveLand);
    ApplyCameraLock();
    AddAllLandFaces();
    CameraLockActive = IsCameraLocked();
    UpdateWorldFrame();
}

void MoveCameraToLocalPlayer() {
    const Vec3 place = WorldPositionOf(BodyOf(*LocalPlayer()));
    Project& camera = Camera();
    SetProjectPosition(camera, place);
    camera.WorldPosition = {place, place};
    // The old face belongs to the place that the camera has left.
    camera.LandFace = nullptr;
    ResetViewNormal();
    ResetViewHistory();
}
