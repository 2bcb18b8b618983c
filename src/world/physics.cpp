#include "world/physics.h"

#include "base/fatal.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kWildestTurn = 1000; // radians in a tick
constexpr float kWildestContactSpeedSq = 10000;

// The body of a person, which grips the ground far better than anything else.
constinit TypeName kWalker{"Tetra"};

bool IsCamera(const Project& project) { return project.ProInx == 0; }

// Drag grows with the square of the speed, separately along and across the forward axis. In one tick it can stop the
// motion but never turn it round, or a strong drag would throw what moves fast enough ever faster to and fro.
void ApplyLinearDrag(Project& project) {
    const auto share = [](float drag, Vec3 part) { return std::min(drag * Length(part), 1.0f); };
    const Vec3 along = ProjectR(project.Velocity, project.Dof.R);
    const Vec3 across = project.Velocity - along;
    project.ForceSum -= along * share(project.DragAlong, along);
    project.ForceSum -= across * share(project.DragAcross, across);
}

// The airflow turns an aeroplane into the wind, and toward the rate of turn that its controls ask for.
void ApplyAirflow(Project& project, Vec3 slip, Vec3 wantedTurn) {
    const float radiusSq = Square(project.Radius);
    const float vane = radiusSq * (project.DragAcross - project.DragAlong);
    project.TorqueSum += ProjectR(slip, project.Right.R) * (0.032f * vane);
    project.TorqueSum += ProjectR(slip, project.Up.R) * (0.004f * vane);

    const Vec3 wantedRate = LocalToWorld(project, wantedTurn) * 0.011f;
    const float airspeed = Dot(project.Velocity, project.Dof.R);
    const float authority = airspeed * std::fabs(airspeed) * radiusSq * project.DragAcross * 0.06f;
    project.TorqueSum -= (project.AngularVelocity - wantedRate) * authority;
}

void ApplyTurningDrag(Project& project) {
    const Vec3 slip = Cross(project.Velocity, project.Dof.R);
    if (const auto wantedTurn = WantedAircraftTurn(*project.Owner)) {
        ApplyAirflow(project, slip, *wantedTurn);
    } else {
        project.TorqueSum += slip * (0.2f * project.Radius * (project.DragAcross - project.DragAlong));
    }
    project.TorqueSum -= project.AngularVelocity * (Square(project.Radius) * project.DragAcross);
}

// The most that friction can change in a tick.
struct Grip {
    float Kinetic, Static, Turn;
};

Grip GripOn(const Project& project, Vec3 normal) {
    const float level = -normal.Y * normal.Y * normal.Y;
    if (kWalker.Matches(project)) return {0.5f * level * level, level * level, 0.5f * level * level * level};
    return {0.1f * level, 0.2f * level, 0.1f * level * level};
}

Vec3 Tangential(Vec3 v, Vec3 normal) { return v - ProjectR(v, normal); }

// Returns whether the vector had to be shortened.
bool LimitLength(Vec3& v, float limit) {
    const float length = Length(v);
    if (length <= limit) return false;
    // Under an overhang the limit is negative, and a vector of no length exceeds it.
    if (length > 0) v *= limit / length;
    return true;
}

// The change that would bring the slip to the engine's speed. Throttles the drive when that is more than wheels grip.
Vec3 DrivenChange(Project& project, Vec3 direction, Vec3 normal, Vec3 slip) {
    if (project.DragAlong == 0) FatalError("Drag 0 in AddFriction.");
    const float ratio = project.GearRatios[project.Gear];
    const float topSpeed = ratio * project.Traction / project.DragAlong;
    const auto change = [&] { return Tangential(direction * (topSpeed * project.Drive), normal) - slip; };

    const float wanted = Dot(change(), direction);
    const float speed = Dot(slip, direction);
    const float limit = 0.045f / ratio;
    if (std::fabs(wanted) > limit && wanted * speed > 0) {
        project.Drive *= (limit + std::fabs(speed)) / (std::fabs(speed) + std::fabs(wanted));
    }
    return change();
}

Vec3 WantedChange(Project& project, Vec3 direction, Vec3 normal) {
    const Vec3 slip = Tangential(project.Velocity, normal) - Tangential(project.GroundVelocity, normal);
    if (project.GroundContact.Has(Contact::Driven)) return DrivenChange(project, direction, normal, slip);
    if (project.GroundContact.Has(Contact::Rolls)) return ProjectR(slip, direction) - slip;
    return -slip;
}

// The part of this tick's forces that static friction cancels. It breaks loose when they are more than its limit.
Vec3 HeldForce(Project& project, Vec3 direction, Vec3 normal, float limit) {
    Vec3 held = Tangential(project.ForceSum, normal);
    if (LimitLength(held, limit)) project.GroundContact.Set(Contact::Sliding);
    return project.GroundContact.Has(Contact::Rolls) ? held - ProjectR(held, direction) : held;
}

void TurnOnGround(Project& project, Vec3 direction, float limit) {
    float wanted = 0;
    if (project.GroundContact.Has(Contact::SteeredBySpeed)) {
        wanted = Dot(direction, project.Velocity) * project.SteeringFactor * project.SteeringInput;
    } else if (project.GroundContact.Has(Contact::Steered)) {
        wanted = project.SteeringFactor * project.SteeringInput;
    }
    const Vec3 up = project.Up.R;
    const float rate = Dot(project.AngularVelocity, up) - Dot(project.GroundAngularVelocity, up);
    project.AngularVelocity += up * std::min(wanted - rate, limit);
}

void IntegrateRotation(Project& project) {
    const float inertia = Square(project.Radius) * project.InertiaFactor;
    if (inertia == 0) {
        std::printf("Interia 0 in UpdateSingle: di=%d\n", project.Dataindex);
        FatalError("Interia 0 in UpdateSingle");
    }
    project.AngularVelocity += project.AngularImpulse * (1 + project.ImpulseFactor) / inertia;
    project.AngularAcceleration = project.TorqueSum * 2 / inertia;
    const Vec3 turn = project.AngularVelocity + project.AngularAcceleration * 0.5f;
    const float angle = Length(turn);
    if (angle > 0 && angle < kWildestTurn) {
        RotateProject(project, turn / angle, angle);
        project.AngularVelocity += project.AngularAcceleration;
    }
}

void IntegrateMotion(Project& project) {
    project.Velocity += project.VelocityImpulse;
    if (LengthSq(project.ContactVelocity) < kWildestContactSpeedSq) {
        project.Velocity += project.ContactVelocity * project.ImpulseFactor;
    }
    project.Acceleration = project.ForceSum;
    MoveProject(project, project.Velocity + project.ForceSum * 0.5f);
    project.Velocity += project.Acceleration;
    // Cleared only here: a project that rotates without moving keeps summing its torque.
    project.ForceSum = project.TorqueSum = {};
    project.VelocityImpulse = project.ContactVelocity = project.AngularImpulse = {};
}

} // namespace

void ApplyForce(Project& project, Vec3 lever, Vec3 force) {
    project.ForceSum += force;
    project.TorqueSum += Cross(force, lever);
}

void ApplyGravity(Project& project) { project.ForceSum.Y += kGravity * project.GravityFactor; }

void ApplyDrag(Project& project) {
    if (IsCamera(project)) return;
    if (project.Flags.Has(ProjectFlag::Moving)) ApplyLinearDrag(project);
    if (project.Flags.Has(ProjectFlag::Rotating) && project.Owner) ApplyTurningDrag(project);
}

void AddFriction(Project& project) {
    if (project.Mother && project.Owner && !IsBodyOf(*project.Owner, project)) return;
    const Vec3 normal = UnitOr(project.ContactNormalSum);
    if (IsZero(normal)) return;
    project.ContactNormalSum = normal;

    const Grip grip = GripOn(project, normal);
    const Vec3 direction = LengthSq(project.DriveDirection) == 0 ? project.Dof.R : project.DriveDirection;
    const auto isHeld = [&] { return !project.GroundContact.Has(Contact::Sliding); };

    Vec3 force = WantedChange(project, direction, normal);
    if (!LimitLength(force, grip.Kinetic)) project.GroundContact.Clear(Contact::Sliding);
    if (isHeld()) force -= HeldForce(project, direction, normal, grip.Static - grip.Kinetic);
    ApplyForce(project, ProjectR(normal * (-project.Radius / 6), project.Up.R), force);
    TurnOnGround(project, direction, isHeld() ? grip.Static : grip.Turn);
}

void UpdateSingle(Project& project) {
    if (IsCamera(project) || project.Mother) return;
    if (project.Flags.Has(ProjectFlag::Rotating)) IntegrateRotation(project);
    if (project.Flags.Has(ProjectFlag::Moving)) IntegrateMotion(project);
}

void StepProject(Project& project) {
    if (project.Flags.Has(kSimulated)) {
        const bool moving = project.Flags.Has(ProjectFlag::Moving);
        if (moving) ApplyGravity(project);
        ApplyDrag(project);
        if (moving && project.GroundContact.Any()) AddFriction(project);
        UpdateSingle(project);
    }
    if (project.TickCallback) project.TickCallback(project);
}
