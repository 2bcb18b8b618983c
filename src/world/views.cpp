/*
 * Moves the camera once per UpdateView call, either seating it in the followed project or easing
 * it toward a wanted place around or ahead of that project. The SetView functions merely record a
 * mode; UpdateView then settles whether first person holds, places the camera, turns it, and last
 * stores the project's position and the mode for the next call. The eased views measure the camera
 * against that stored position, so the history must be written after the camera has moved.
 */
#include "world/views.h"

#include "base/fatal.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

enum class View { None, Normal, ChaseFront, ChaseBehind, FixedAngle, FlyBy, Orbit };

constexpr float kMinOrbitDistance = 2, kMaxOrbitDistance = 6;
constexpr float kOrbitUnit = 60;
constexpr float kChaseRise = 19.8f; // for each step of distance
constexpr float kHalfTurn = 3.141592f;

// The gliding camera is in the player once it is within this share of the player's radius.
constexpr float kFirstPersonReach = 0.7f;
// How far ahead on the followed project's path the camera waits, in ticks of its travel.
constexpr float kFlyByLead = 20, kFixedAngleLead = 100;
constexpr float kFlyByArrival = 5;

// The camera's step eases from kTopSpeed a frame, at kTopSpeedGap and beyond, to nothing.
constexpr float kTopSpeed = 70, kTopSpeedGap = 700;
constexpr float kYawEasing = 0.19f, kPitchEasing = 0.1f;

View ViewMode = View::Normal;
View LastMode = View::None;
bool ViewChanged = true;
bool FirstPerson = true;
float OrbitPitch = 0, OrbitYaw = 0, OrbitDistance = kMinOrbitDistance;

// Where the followed project was at the end of the last frames.
int FollowedIndex = kNoProject;
// A ring of 20 positions. HistoryWrite is the slot to be overwritten next, which therefore holds
// the oldest one.
std::array<Vec3, 20> ViewHistory;
size_t HistoryWrite = 0;

// Of the views that wait at one point.
Vec3 PlacedPoint, PlacedVelocity;

// Adding the size before taking 1 keeps the unsigned index from wrapping: with HistoryWrite at 0
// this gives slot 19.
Vec3 PreviousPosition() { return ViewHistory[(HistoryWrite + ViewHistory.size() - 1) % ViewHistory.size()]; }
Vec3 OldestPosition() { return ViewHistory[HistoryWrite]; }

void SelectView(View view) {
    ViewMode = view;
    ViewChanged = true;
}

// A quarter of a sine wave: a gap of 350 gives a step of about 49.5, one of 700 or more gives 70,
// and a negative gap steps back. For small gaps the step is about 0.157 of the gap, so it does not
// overshoot.
float EasedStep(float gap) {
    constexpr float kAnglePerUnit = 0.0007142857f * kHalfTurn;
    return kTopSpeed * Sin(std::clamp(gap, -kTopSpeedGap, kTopSpeedGap) * kAnglePerUnit);
}

// The short way round.
float EasedTurn(float angle) {
    // One correction is enough, as both callers pass the difference of two Atan2 results, which
    // stays within two half turns. A gap of 3.5 becomes about -2.78.
    if (angle < -kHalfTurn) angle += 2 * kHalfTurn;
    if (angle > kHalfTurn) angle -= 2 * kHalfTurn;
    return Sin(angle * 0.5f);
}

struct Polar {
    float Length, Yaw, Pitch;
};

Polar ToPolar(Vec3 v) {
    const float yaw = Atan2(v.Z, v.X);
    // The second argument is the vector's horizontal length, found by projecting it on its own
    // yaw. It is not negative, so the pitch stays within a quarter turn of level.
    return {Length(v), yaw, Atan2(v.Y, Cos(yaw) * v.X + Sin(yaw) * v.Z)};
}

// One step of the camera around the followed project, toward the wanted offset from it.
Vec3 ApproachOrbitOffset(const Project& followed, Vec3 wantedOffset) {
    // The camera was placed around the project's last position, so its present offset is taken
    // from there. Adding the new offset to the current position then carries the camera along with
    // the project.
    const Polar wanted = ToPolar(wantedOffset), now = ToPolar(Camera().Position.R - PreviousPosition());
    const float lengthStep = EasedStep(wanted.Length - now.Length);
    // While the distance changes fast the camera hardly turns.
    const float weight = 1 / (1 + std::fabs(lengthStep));
    // With a length step of 9 the weight is 0.1. With no length step it is 1, and a yaw gap of 1
    // radian closes by about 0.09 in this frame.
    const float yaw = now.Yaw + weight * EasedTurn(wanted.Yaw - now.Yaw) * kYawEasing;
    const float pitch = now.Pitch + weight * EasedTurn(wanted.Pitch - now.Pitch) * kPitchEasing;
    // Undoes ToPolar, so yaw runs from X toward Z here, unlike the yaw of OrbitOffset.
    const Vec3 direction{Cos(pitch) * Cos(yaw), Sin(pitch), Cos(pitch) * Sin(yaw)};
    return followed.Position.R + direction * (now.Length + lengthStep);
}

Vec3 ApproachPoint(Vec3 target, Vec3 from) {
    constexpr float kArrived = 0.1f;
    const float gap = Distance(target, from);
    // The early arrival also keeps the division away from a gap of zero.
    return gap < kArrived ? target : from + (target - from) / gap * EasedStep(gap);
}

Vec3 OrbitOffset(const Project& followed, float length, float yaw, float pitch) {
    // In the project's own axes, yaw and pitch of 0 give {0, 0, -length}.
    return LocalToWorld(followed, Vec3{Cos(pitch) * Sin(yaw), Sin(pitch), -Cos(pitch) * Cos(yaw)} * length);
}

Vec3 OrbitCamera(const Project& followed, float length, float yaw, float pitch) {
    return ApproachOrbitOffset(followed, OrbitOffset(followed, length, yaw, pitch));
}

// Ahead of the direction of travel, or for a negative distance behind it.
Vec3 Chase(const Project& followed, float distance) {
    constexpr float kLeastTravel = 0.5f, kLeastDof = 0.01f;
    // Travel over the last 20 frames, which smooths out short jerks. Just after the history was
    // refilled it is close to nothing, and the project's Dof stands in for it.
    Vec3 travel = followed.Position.R - OldestPosition();
    if (Length(travel) < kLeastTravel) travel = followed.Dof.R;
    if (Length(travel) < kLeastDof) FatalError("Vosme: Length of Dof <= 0 in Chase() (view)");
    // The absolute value gives both chase views the same sign in Y. At an OrbitDistance of 2 the
    // wanted offset is 120 units along the path and -39.6 in Y.
    const Vec3 rise{0, -std::fabs(distance) * kChaseRise, 0};
    return ApproachOrbitOffset(followed, UnitOr(travel) * (distance * kOrbitUnit) + rise);
}

Vec3 ChaseBehind(const Project& followed) { return Chase(followed, -OrbitDistance); }
Vec3 ChaseFront(const Project& followed) { return Chase(followed, OrbitDistance); }

void PlaceFlyByCamera(const Project& followed, float lead) {
    const Vec3 offset = OrbitOffset(followed, OrbitDistance * kOrbitUnit, OrbitYaw, OrbitPitch);
    // With the part along the velocity taken out, the orbit settings decide how far to the side
    // the camera waits, and `lead` how far along the path.
    const Vec3 aside = offset - ProjectR(offset, followed.Velocity);
    PlacedPoint = followed.Position.R + aside + (followed.Velocity + followed.Dof.R) * lead;
    PlacedVelocity = followed.Velocity * 0.5f;
}

void FlyByNear(const Project& followed) { PlaceFlyByCamera(followed, kFlyByLead); }
void PlaceFixedAngleCamera(const Project& followed) { PlaceFlyByCamera(followed, kFixedAngleLead); }

void GoToPlacedPoint() {
    // Runs each frame in the waiting views, while the point itself is worked out just once, when
    // the view is chosen.
    Camera().Position.R = ApproachPoint(PlacedPoint, Camera().Position.R);
    Camera().Velocity = PlacedVelocity;
}

void Accompany(const Project& followed, Vec3 position) {
    Camera().Position.R = position;
    Camera().Velocity = followed.Velocity;
}

// The head nods as the body speeds up, and leans into its turns.
void SitInPlayer(const Project& followed, const Project& anchor, Vec3 offset) {
    constexpr float kNodPerAcceleration = -1.0f / 6000, kLeanPerTurn = 1.0f / 30, kNodPerTurn = 0.1f;
    Project& camera = Camera();
    PlaceAtProject(camera, anchor, offset);
    // The four turns follow one another, and each takes the camera's axis as the turns before it
    // have left it, so their order matters. An AngularVelocity.Y of 0.3 gives a lean of 0.01 and
    // an equal turn about Up.
    RotateProject(camera, camera.Right.R, Dot(UnitOr(followed.Velocity), followed.Acceleration) * kNodPerAcceleration);
    RotateProject(camera, camera.Dof.R, followed.AngularVelocity.Y * kLeanPerTurn);
    RotateProject(camera, camera.Up.R, followed.AngularVelocity.Y * kLeanPerTurn);
    RotateProject(camera, camera.Right.R, followed.AngularVelocity.X * kNodPerTurn);
    camera.Velocity = followed.Velocity;
}

void UpdateFirstPerson(const Project& followed) {
    if (ViewMode == View::Normal) {
        // Once set, this stays set for as long as the view is Normal. For a radius of 100 the
        // glide ends within 70 units of the last position, the one that the camera was placed
        // around.
        FirstPerson |= Distance(Camera().Position.R, PreviousPosition()) < kFirstPersonReach * followed.Radius;
        return;
    }
    FirstPerson = false;
    // LastMode is still that of the previous frame, so the step back happens once, on leaving the
    // normal view.
    if (LastMode != View::Normal) return;
    constexpr float kStepBack = 1.5f;
    const float travel = Distance(followed.Position.R, PreviousPosition());
    // Gets the camera out of the player before the outside view takes over. After a travel of 10
    // along Dof it lies 15 behind the new position and 5 behind the previous one, which gives
    // ApproachOrbitOffset a direction to start from.
    Accompany(followed, followed.Position.R - followed.Dof.R * (kStepBack * travel));
}

// Returns whether the camera is to look at the followed project.
bool MoveCamera(const Project& followed, const Project& anchor, Vec3 offset) {
    // UpdateFirstPerson has cleared this for views other than Normal, so it must have run first.
    if (FirstPerson) {
        SitInPlayer(followed, anchor, offset);
        return false;
    }
    switch (ViewMode) {
    case View::None:
    case View::Normal: Accompany(followed, OrbitCamera(followed, 1, 0, 0)); break;
    case View::ChaseBehind: Accompany(followed, ChaseBehind(followed)); break;
    case View::ChaseFront: Accompany(followed, ChaseFront(followed)); break;
    case View::Orbit:
        Accompany(followed, OrbitCamera(followed, OrbitDistance * kOrbitUnit, OrbitYaw, OrbitPitch));
        break;
    case View::FixedAngle:
        if (ViewChanged) PlaceFixedAngleCamera(followed);
        GoToPlacedPoint();
        break;
    case View::FlyBy:
        if (ViewChanged) FlyByNear(followed);
        GoToPlacedPoint();
        // The camera is its own target here, so it looks along the way it still has to go. Within
        // 5 units of the point it keeps its last direction, because the way gets too short to aim
        // by.
        if (const Vec3 way = PlacedPoint - Camera().Position.R; Length(way) > kFlyByArrival) {
            CameraLookAt(Camera(), false, way);
        }
        return false;
    }
    return true;
}

} // namespace

void UpdateView(Project& followed, const Project& anchor, Vec3 offset, void (*afterPlacing)()) {
    if (followed.ProInx != FollowedIndex) {
        HistoryWrite = 0;
        // A newly followed project has no past, so the whole ring takes its present place.
        // Otherwise the offsets would be measured from where another project had been.
        ViewHistory.fill(followed.Position.R);
    }
    UpdateFirstPerson(followed);
    const bool looksAtFollowed = MoveCamera(followed, anchor, offset);
    if (afterPlacing) afterPlacing();
    if (looksAtFollowed) CameraLookAt(followed, false);

    // Stored last, because the steps above read the previous frame's position, mode and
    // ViewChanged.
    ViewHistory[HistoryWrite] = followed.Position.R;
    HistoryWrite = (HistoryWrite + 1) % ViewHistory.size();
    FollowedIndex = followed.ProInx;
    LastMode = ViewMode;
    ViewChanged = false;
}

void SetViewNormal() { SelectView(View::Normal); }
void SetViewChaseFront() { SelectView(View::ChaseFront); }
void SetViewChaseBehind() { SelectView(View::ChaseBehind); }
void SetViewFixedAngle() { SelectView(View::FixedAngle); }
void SetViewFlyBy() { SelectView(View::FlyBy); }
void SetViewOrbit() { SelectView(View::Orbit); }

void ResetViewNormal() {
    SetViewNormal();
    FirstPerson = true;
}

bool IsFirstPersonView() { return FirstPerson; }

void ResetViewHistory() {
    // Matches no followed project, so the next UpdateView refills the ring. Clearing LastMode also
    // prevents a step back out of the player.
    FollowedIndex = kNoProject;
    HistoryWrite = 0;
    LastMode = View::None;
}

void SetOrbitView(float pitch, float yaw, float distance) {
    OrbitPitch = pitch;
    OrbitYaw = yaw;
    // Written so that a NaN fails the comparison and yields the minimum. A distance of 7 becomes
    // 6, and 1 becomes 2.
    OrbitDistance = distance >= kMinOrbitDistance ? std::min(distance, kMaxOrbitDistance) : kMinOrbitDistance;
}

void MoveOrbitView(float pitchRate, float yawRate, float distanceRate) {
    SetOrbitView(OrbitPitch + FrameTime * pitchRate, OrbitYaw + FrameTime * yawRate,
                 OrbitDistance + FrameTime * distanceRate);
}

void CameraLookAt(const Project& target, bool yawOnly, Vec3 offset) {
    Project& camera = Camera();
    const Vec3 way = target.Position.R + offset - camera.Position.R;
    // A target at the camera's own place gives no direction, so the camera keeps its axes.
    if (IsNearZero(Length(way))) return;
    const Vec3 direction = way / Length(way);
    // Turns by the sine of the angle to the side, not by the angle: a target 30 degrees off gives
    // 0.5 where the full turn is 0.524. Wide angles therefore take several calls.
    if (yawOnly) return RotateProject(camera, camera.Up.R, -Dot(direction, camera.Right.R));

    // The new axes start from whichever old one lies further from the new direction.
    constexpr float kSteep = 0.707f;
    camera.Dof.R = direction;
    // A cross product with an axis close to the new direction nearly vanishes. Beyond about 45
    // degrees toward Up, the old Right is therefore the one to build on.
    if (std::fabs(Dot(direction, camera.Up.R)) >= kSteep) {
        camera.Up.R = Cross(direction, camera.Right.R);
        camera.Right.R = Cross(camera.Up.R, direction);
    } else {
        camera.Right.R = Cross(camera.Up.R, direction);
        camera.Up.R = Cross(direction, camera.Right.R);
    }
    KeepCameraUpright();
}

void KeepCameraUpright() {
    constexpr float kVertical = 0.9999f;
    Project& camera = Camera();
    // Within about 0.8 degrees of straight up or down, the vertical cannot serve as Up beside Dof,
    // so the axes stay as they are.
    if (std::fabs(camera.Dof.R.Y) >= kVertical) return;
    camera.Up.R = {0, 1, 0};
    // A turn by nothing squares the axes up again.
    RotateProject(camera, camera.Dof.R, 0);
}
