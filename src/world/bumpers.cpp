#include "world/bumpers.h"

#include "base/fatal.h"
#include "world/hierarchy.h"
#include "world/physics.h"

#include <algorithm>

std::vector<Bumper> bumperlist;

namespace {

constexpr float kMaxExtension = 10;
constexpr float kWheelTurn = 6.283184f;
constexpr float kWheelTurnPerTick = 0.17261494505494507f; // one turn a second

bool IsTowJoint(const Bumper& bumper) { return bumper.Flags == BumperFlag::TowJoint; }

bool IsWorking(const Bumper& bumper) { return bumper.Body->Flags.Has(ProjectFlag::Moving) && !bumper.Wheel->Mother; }

bool SlidesAlongAxis(const Bumper& bumper) {
    return bumper.Flags.Has(BumperFlag::RunsFree) || bumper.Wheel->Flags.Has(ProjectFlag::Floats);
}

// Of the point at `offset` in the project's axes, taken level with its centre.
Vec3 PointVelocity(const Project& project, Vec3 offset) {
    return Cross(LocalToWorld(project, Flat(offset)), project.AngularVelocity) + project.Velocity;
}

// The record's rest position stays as it was made, so that a held wheel goes back to it each tick: kept at its travel,
// the landing wheels let an aeroplane pitch up and turn over on its take-off run.
void PutWheelOnAxis(const Bumper& bumper, Vec3 axis) {
    const Project& body = *bumper.Body;
    Project& wheel = *bumper.Wheel;
    Vec3 place = bumper.RestPosition;
    place.Y = Dot(wheel.Position.R - body.Position.R, axis);
    wheel.Position.R = body.Position.R + LocalToWorld(body, place);

    if (bumper.Flags.Has(BumperFlag::RunsFree)) {
        wheel.Right.R = body.Right.R;
        wheel.Up.R = MakeUnitVectorR(Cross(wheel.Dof.R, wheel.Right.R), 15);
        wheel.Dof.R = MakeUnitVectorR(Cross(wheel.Right.R, wheel.Up.R), 16);
    } else {
        CopyAxes(wheel, body);
    }
}

void SpinWheel(const Project& body, Project& wheel) {
    if (body.DragAlong == 0) FatalError("Drag in Dof 0 in Bump2().");
    const float speed = body.GearRatios[body.Gear] * body.Traction * body.Drive / body.DragAlong;
    float& spin = wheel.SpinAngles[2];
    spin = std::fmod(spin - speed * kWheelTurnPerTick * 0.6f, kWheelTurn);
}

void ApplySpring(const Bumper& bumper, Vec3 axis) {
    Project& body = *bumper.Body;
    Project& wheel = *bumper.Wheel;
    const Vec3 bodyLever = LocalToWorld(body, bumper.AttachmentOffset);
    const Vec3 wheelLever = LocalToWorld(wheel, bumper.WheelOffset);
    const Vec3 span = (wheel.Position.R + wheelLever) - (body.Position.R + bodyLever);
    const float extension = std::clamp(Dot(span, axis), -kMaxExtension, kMaxExtension);
    const Vec3 closing = PointVelocity(body, bumper.AttachmentOffset) - PointVelocity(wheel, bumper.WheelOffset);
    const float strength = bumper.Spring * (extension - bumper.Damping * Dot(closing, axis));

    // On the ground the spring pushes along the ground's normal, so that a vehicle does not creep on its own tilt.
    const Vec3 ground = wheel.ContactNormalSum;
    const float groundSq = LengthSq(ground);
    const Vec3 force = groundSq > 0 ? ground * (Dot(ground, axis) * strength / groundSq) : body.Up.R * strength;
    ApplyForce(body, bodyLever, force);
    ApplyForce(wheel, wheelLever, -force);
}

// The towed part points at the hitch and hangs on it by its own offset.
void SolveBumperJoint(const Bumper& bumper) {
    const Project& body = *bumper.Body;
    Project& towed = *bumper.Wheel;
    const Vec3 hitch = body.Position.R + LocalToWorld(body, bumper.AttachmentOffset);
    towed.Dof.R = MakeUnitVectorR(hitch - towed.Position.R, 97);
    towed.Right.R = MakeUnitVectorR(Cross(body.Up.R, towed.Dof.R), 97);
    towed.Up.R = Cross(towed.Dof.R, towed.Right.R);
    MoveProject(towed, hitch - (towed.Position.R + LocalToWorld(towed, bumper.WheelOffset)));
}

} // namespace

void MallocBumper(Bumper bumper) {
    if (!IsTowJoint(bumper)) {
        if (LengthSq(bumper.AxisDirection) == 0) FatalError("AxisDirection has length 0 in MallocBumper().");
        bumper.AxisDirection = MakeUnitVectorR(bumper.AxisDirection, 27);
    }
    AllocateOrDie("Could not allocate bumperlist.", [&] { bumperlist.push_back(bumper); });
}

void FreeBumper(int index) { bumperlist.erase(bumperlist.begin() + index); }

void BumperPreStep(const Bumper& bumper) {
    if (!IsWorking(bumper) || IsTowJoint(bumper)) return;
    Project& body = *bumper.Body;
    Project& wheel = *bumper.Wheel;
    // A vehicle's body feels the ground through its wheels.
    if (wheel.GroundContact.Any()) {
        body.GroundContact.Set(wheel.ContactKind);
        body.ContactCount += 1;
        body.ContactNormalSum += wheel.ContactNormalSum;
    }
    if (SlidesAlongAxis(bumper)) {
        wheel.Velocity = body.Velocity - ProjectR(body.Velocity, body.Up.R) + ProjectR(wheel.Velocity, body.Up.R);
    }
}

void Bump2(const Bumper& bumper) {
    if (!IsWorking(bumper)) return;
    if (IsTowJoint(bumper)) return SolveBumperJoint(bumper);
    Project& body = *bumper.Body;
    Project& wheel = *bumper.Wheel;

    const Vec3 axis = LocalToWorld(body, bumper.AxisDirection);
    PutWheelOnAxis(bumper, axis);
    if (bumper.Flags.Has(BumperFlag::Steers)) {
        RotateProject(wheel, wheel.Up.R, body.Radius * body.SteeringFactor * body.SteeringInput * 0.8f);
    }
    if (bumper.Flags.Has(BumperFlag::Spins)) SpinWheel(body, wheel);
    ApplySpring(bumper, axis);

    if (!SlidesAlongAxis(bumper)) {
        MoveProject(wheel, body.Position.R + LocalToWorld(body, bumper.RestPosition) - wheel.Position.R);
        wheel.Velocity = PointVelocity(body, bumper.AttachmentOffset);
    }
    wheel.BoxValid = false;
    wheel.Flags.Set(body.Flags & ProjectFlag::PositionChanged);
}
