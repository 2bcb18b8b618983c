// The parts that all persons and animals are built from: an unseen body that does the physics, and what it carries.
#pragma once

#include "actors/player.h"
#include "world/hierarchy.h"
#include "world/physics.h"

constexpr float kWalkerDrag = 0.00025f;
constexpr ContactFlags kWalkerContact = Contact::Driven | Contact::Steered;
constexpr float kModelViewDistance = 0.35f;

struct BodySettings {
    float DragAlong = kWalkerDrag;
    float DragAcross = kWalkerDrag;
    float AngularDrag = 0.02f;
    float Mass = 20;
    float Traction = 0;
    float SteeringFactor = 0;
    float ImpulseFactor = 0;
    float GearRatio = 0; // with one the ground drives the body; without, its control routine has to move it
    bool Floats = true;
    TickFunc TickCallback = nullptr;
};

void ApplyBodySettings(Project& body, const BodySettings& settings);
// These become the player's next part. Only the body collides.
Project& AddWalkingBody(Player& player, const BodySettings& settings, HitFunc onHit);
Project& AddCarriedPart(Player& player, Project& mother, Project& part, Vec3 offset = {});

// Of a computer-driven person or an animal.
inline Project& ModelOf(const Player& player) { return PartOf(player, 1); }

inline void TurnAboutUp(Project& project, float angle) { RotateProject(project, project.Up.R, angle); }
inline void SetDrawn(Project& project, bool drawn) {
    drawn ? SetFlags(project, ProjectFlag::Drawn) : ClearFlags(project, ProjectFlag::Drawn);
}
