/*
 * Holds the camera on one named project until gPacketCounter reaches an end tick, then puts it
 * back. StartCameraLock only records the hold; ApplyCameraLock moves the camera while the hold
 * lasts and releases it afterwards. The projection plane is kept apart from the lock, as only
 * CancelCameraLock brings it back.
 */
#include "game/interface/briefing/camera_lock.h"

#include "game/interface/interface.h"
#include "game/session/players.h"
#include "world/hierarchy.h"
#include "world/screen.h"
#include "world/views.h"

#include <optional>

namespace {

constexpr float kLockedProjectionPlane = 260;

struct CameraLock {
    int EndTick = 0; // 0 while there is no lock
    std::string Target;
    CameraStand Stand;
    std::optional<Vec3> SavedPosition; // from the first locked frame on
};
CameraLock gLock;
std::optional<float> gSavedProjectionPlane;

void ProtectLonePlayer(bool on) {
    // With several players, or before there is a local one, nothing changes.
    if (nPlayers() != 1 || !LocalPlayer()) return;
    (on ? SetFlags : ClearFlags)(BodyOf(*LocalPlayer()), ProjectFlag::Invulnerable);
}

void HoldCamera() {
    if (!gLock.SavedPosition) {
        gLock.SavedPosition = Camera().Position.R;
        Camera().LandFace = nullptr;
    }
    const Project* target = FindBriefingTarget(gLock.Target);
    if (!target) {
        // The saved position stays set, so the next ApplyCameraLock sees an ended lock and
        // releases the camera.
        gLock.EndTick = 0;
        return;
    }
    Camera().Position.R = WorldPositionOf(*target) + OffsetOf(gLock.Stand);
    CameraLookAt(*target, false);
}

void ReleaseCamera() {
    if (gLock.SavedPosition) {
        Camera().Position.R = *gLock.SavedPosition;
        Camera().LandFace = nullptr;
    }
    ProtectLonePlayer(false);
    gLock = {};
    CameraLockActive = false;
}

} // namespace

void StartCameraLock(std::string_view name, int ticks, CameraStand stand) {
    ProtectLonePlayer(true);
    gSavedProjectionPlane = ProjectionPlane;
    ProjectionPlane = kLockedProjectionPlane;
    // A lock that replaces a running one inherits the saved position, so the camera returns to
    // where it stood before the first.
    gLock = {gPacketCounter + ticks, std::string(name), stand, gLock.SavedPosition};
}

bool IsCameraLocked() { return gLock.EndTick != 0; }

void ApplyCameraLock() {
    if (IsCameraLocked() && gPacketCounter < gLock.EndTick) {
        HoldCamera();
    } else if (IsCameraLocked() || gLock.SavedPosition) {
        ReleaseCamera();
    }
}

void CancelCameraLock() {
    ReleaseCamera();
    if (gSavedProjectionPlane) ProjectionPlane = *gSavedProjectionPlane;
}

void ForgetSavedProjectionPlane() { gSavedProjectionPlane.reset(); }
