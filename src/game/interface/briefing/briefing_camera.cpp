#include "game/interface/briefing/briefing_camera.h"

#include "world/projects.h"
#include "world/views.h"

#include <algorithm>

// The gap is taken in polar form: it closes quickly when wide and gently when narrow, and as the camera slows down its
// approach swings round toward the +x side.
Vec3 FlyBriefingCamera(Vec3 target, Vec3 desired, Vec3 current, float speed) {
    constexpr float kFullStep = 70, kFullStepGap = 700;
    constexpr float kAzimuthPull = 0.02f, kElevationPull = 0.1f;

    const Vec3 gap = current - desired;
    const float length = Length(gap);
    const float step = kFullStep * speed * Sin(std::min(length, kFullStepGap) / kFullStepGap * kPi / 2);
    const float swing = 1 / (step + 1);

    float azimuth = Atan2(gap.Z, gap.X);
    float elevation = Atan2(gap.Y, Length(Flat(gap)));
    azimuth -= swing * kAzimuthPull * Sin(azimuth / 2);
    elevation -= swing * kElevationPull * Sin(elevation / 2);

    const Vec3 direction{Cos(azimuth) * Cos(elevation), Sin(elevation), Sin(azimuth) * Cos(elevation)};
    return target + desired + direction * (length - step);
}

void AimBriefingCamera(Vec3 point) {
    constexpr float kSteep = 0.707f;
    Project& camera = Camera();
    const Vec3 toPoint = point - camera.Position.R;
    if (IsNearZero(Length(toPoint))) return;

    // The new axes start from whichever old one lies further from the new direction.
    const Vec3 forward = camera.Dof.R = UnitOr(toPoint);
    if (std::fabs(Dot(forward, camera.Up.R)) >= kSteep) {
        camera.Up.R = UnitOr(Cross(forward, camera.Right.R), camera.Up.R);
        camera.Right.R = Cross(camera.Up.R, forward);
    } else {
        camera.Right.R = UnitOr(Cross(camera.Up.R, forward), camera.Right.R);
        camera.Up.R = Cross(forward, camera.Right.R);
    }
    KeepCameraUpright();
}
