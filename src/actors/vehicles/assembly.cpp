/*
 * Builds vehicles from constant plans. BeginVehicle has to come first: it fills in the record and
 * adds the body as part 0, which the later steps measure from. Shadow, bound parts and wheels
 * follow in the order the caller chooses, and that order sets the indices by which control
 * routines find them. Bound parts hang on a mother part, while wheels are held by bumpers.
 */
#include "actors/vehicles/assembly.h"

#include "actors/shadows.h"
#include "game/session/rebirth.h"
#include "world/hierarchy.h"

// Clearing comes second, so a flag named in both sets ends up cleared.
static void ChangeFlags(Project& project, ProjectFlags set, ProjectFlags clear) {
    project.Flags.Set(set);
    ClearFlags(project, clear);
}

void SetDrags(Project& project, Drags drag) {
    project.DragAlong = drag.Along;
    project.DragAcross = drag.Across;
    project.AngularDrag = drag.Angular;
}

static Project& AddBody(Player& vehicle, const BodyPlan& plan, Vec3 position) {
    Project& body = AddPart(vehicle, plan.Mesh);
    SetDrags(body, plan.Drag);
    body.Mass = plan.Mass;
    body.InertiaFactor = plan.InertiaFactor;
    body.ImpulseFactor = plan.ImpulseFactor;
    body.SteeringFactor = plan.SteeringFactor;
    body.GearRatios = plan.GearRatios;
    body.Traction = plan.Traction;
    body.ContactKind = plan.ContactKind;
    body.ViewDistanceFactor = plan.ViewDistanceFactor;
    body.HitPoints = plan.HitPoints;
    body.HitCallback = plan.Hit;
    body.TickCallback = plan.Tick;
    ChangeFlags(body, plan.Set, plan.Clear);
    SetProjectPosition(body, position);
    return body;
}

Project& BeginVehicle(Player& vehicle, ActorType type, const VehiclePlan& plan, Vec3 position) {
    vehicle.Type = type;
    vehicle.Flags.Set(PlayerFlag::Vehicle);
    vehicle.Flags.Assign(PlayerFlag::NeverSuspended, plan.NeverSuspended);
    vehicle.CameraOffset = plan.CameraOffset;
    vehicle.HitPoints = plan.HitPoints;
    vehicle.ArmourFactor = plan.ArmourFactor;
    vehicle.FireInterval = plan.FireInterval;
    vehicle.ResponseRate = plan.ResponseRate;
    vehicle.ControlFunc = plan.Control;
    // Without rebirth the pointer is null, and nothing is queued when the vehicle is deleted.
    vehicle.DeleteFunc = plan.Reborn ? QueueVehicleRebirth : nullptr;
    return AddBody(vehicle, plan.Body, position);
}

Project& AddPart(Player& vehicle, const char* mesh) {
    Project& part = GetProject(mesh);
    AddProjectToPlayer(vehicle, part);
    return part;
}

void MatchViewDistance(Project& part, const Project& body) {
    // Makes radius times factor the same for part and body, so small parts do not vanish earlier:
    // radius 5 on a body of radius 50 and factor 1 gets 10. A part without a radius keeps its
    // factor.
    if (part.Radius > 0) part.ViewDistanceFactor = body.Radius / part.Radius * body.ViewDistanceFactor;
}

Project& AddShadow(Player& vehicle, const char* mesh) {
    Project& shadow = AttachShadow(mesh, vehicle);
    MatchViewDistance(shadow, BodyOf(vehicle));
    return shadow;
}

Project& AddBoundPart(Player& vehicle, const PartPlan& plan) {
    const Project& body = BodyOf(vehicle);
    Project& part = AddPart(vehicle, plan.Mesh);
    MatchViewDistance(part, body);
    // A record that was a bullet in its last use still has the bullet's hit routine.
    part.HitCallback = nullptr;
    part.TickCallback = plan.Tick;
    // The offset is added along world axes, so it fits as long as the body has not been turned.
    SetProjectPosition(part, body.Position.R + plan.Offset);
    if (plan.Roll != 0) RotateProject(part, part.Dof.R, plan.Roll);
    // Mother is a place in the parts list, so a mother has to be added before its children.
    BindChildToProject(PartOf(vehicle, plan.Mother), part);
    ChangeFlags(part, plan.Set, plan.Clear);
    return part;
}

void AddBoundParts(Player& vehicle, std::span<const PartPlan> plans) {
    for (const PartPlan& plan : plans) AddBoundPart(vehicle, plan);
}

Project& AddWheel(Player& vehicle, Project& carrier, const WheelPlan& plan, Vec3 offset) {
    Project& wheel = AddPart(vehicle, plan.Mesh);
    MatchViewDistance(wheel, carrier);
    SetDrags(wheel, plan.Drag);
    wheel.ContactKind = plan.ContactKind;
    // Wheels lose CanBeHit whatever their plan says.
    ChangeFlags(wheel, plan.Set, plan.Clear | ProjectFlag::CanBeHit);
    // Measured from the vehicle's body even when another project is the carrier.
    SetProjectPosition(wheel, BodyOf(vehicle).Position.R + offset);
    // The bumper ties wheel to carrier by pointer, and FreeBumpersOf finds it through either of
    // them. Attachment and rest position are the same, so the spring starts unloaded on a carrier
    // that stands where the body does.
    MallocBumper({.Body = &carrier,
                  .Wheel = &wheel,
                  .AttachmentOffset = offset,
                  .RestPosition = offset,
                  .AxisDirection = kSpringAxis,
                  .Spring = plan.Spring,
                  .Damping = plan.Damping,
                  .Flags = plan.Joint});
    return wheel;
}

void AddAxle(Player& vehicle, Project& carrier, const WheelPlan& plan, Vec3 rightOffset) {
    // The left wheel is the mirror image in X and gets the lower index: {7, 10.5, 5.5} puts it at
    // {-7, 10.5, 5.5}.
    AddWheel(vehicle, carrier, plan, {-rightOffset.X, rightOffset.Y, rightOffset.Z});
    AddWheel(vehicle, carrier, plan, rightOffset);
}
