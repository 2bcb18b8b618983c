/*
 * Sets up the physics body of a person or animal and hangs the visible parts on it.
 * AddProjectToPlayer comes first for each part, and the order of the calls decides the part
 * numbers that ModelOf relies on.
 */
#include "actors/persons/bodies.h"

void ApplyBodySettings(Project& body, const BodySettings& settings) {
    body.DragAlong = settings.DragAlong;
    body.DragAcross = settings.DragAcross;
    body.AngularDrag = settings.AngularDrag;
    body.Mass = settings.Mass;
    body.InertiaFactor = 10;
    body.Traction = settings.Traction;
    body.SteeringFactor = settings.SteeringFactor;
    body.ImpulseFactor = settings.ImpulseFactor;
    body.TickCallback = settings.TickCallback;
    // Without a gear ratio the contact kind stays as the project came.
    if (settings.GearRatio != 0) {
        body.ContactKind = kWalkerContact;
        body.GearRatios[0] = settings.GearRatio;
    }
    // Only ever sets the flag; a false value does not clear it.
    if (settings.Floats) SetFlags(body, ProjectFlag::Floats);
}

Project& AddWalkingBody(Player& player, const BodySettings& settings, HitFunc onHit) {
    Project& body = GetProject("Tetra");
    AddProjectToPlayer(player, body);
    ApplyBodySettings(body, settings);
    body.HitCallback = onHit;
    ClearFlags(body, ProjectFlag::Drawn | ProjectFlag::Rotating);
    return body;
}

Project& AddCarriedPart(Player& player, Project& mother, Project& part, Vec3 offset) {
    AddProjectToPlayer(player, part);
    ClearFlags(part, kCollides);
    // Relative to the mother, whose child it becomes.
    part.Position.R = offset;
    AddChildToProject(mother, part);
    return part;
}
