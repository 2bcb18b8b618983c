// Built-ins that place, turn and push projects.
#include "actors/vehicles/parachute.h"
#include "script/builtins/handlers.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/physics.h"

namespace {

constexpr float kFreeFallDrag = 0.00025f;
constexpr float kParachuteDragAlong = 0.01f;
// Five times the drag along the project, so an open canopy brakes sideways drift harder than
// forward flight. In free fall both directions share one value.
constexpr float kParachuteDragAcross = 0.05f;

// None for an unknown axis.
Vec3* AxisOf(Project& project, ProjectAxis which) {
    // The value comes from a script and may lie outside the enum, so callers must be ready for a
    // null pointer.
    switch (which) {
    case ProjectAxis::Dof: return &project.Dof.R;
    case ProjectAxis::Up: return &project.Up.R;
    case ProjectAxis::Right: return &project.Right.R;
    }
    return nullptr;
}

} // namespace

void ZOLSetPosition(ProjectOrOwn project, Vec3 position) { SetProjectPosition(project, position); }

void ZOLGetPosition(ProjectOrOwn project, VectorResult position) { position.Set(WorldPositionOf(project)); }

void ZOLMoveProject(ProjectOrOwn project, Vec3 offset) { MoveProject(project, offset); }

// The arguments change places here: PlaceAtProject wants the project to move first, then the base.
void ZOLAlignProject(ProjectOrOwn base, ProjectOrOwn project, Vec3 offset) { PlaceAtProject(project, base, offset); }

void ZOLAlignToLand(OwnProject own, float offset) { AlignToLand(own, offset); }

// The face is looked up at the world position, which also holds for a project that is bound to a
// mother.
void ZOLFetchLandFace(ProjectOrOwn project) { GetLandFace(project, WorldPositionOf(project)); }

void ZOLSetProVect(ProjectOrOwn project, ProjectAxis which, Vec3 direction) {
    // Writes the one axis as given, without normalizing it or turning the other two to match. An
    // unknown axis is ignored.
    if (Vec3* axis = AxisOf(project, which)) *axis = direction;
}

void ZOLGetProVect(ProjectOrOwn project, ProjectAxis which, VectorResult direction) {
    const Vec3* axis = AxisOf(project, which);
    // The result is set even for an unknown axis, to a zero vector, so the script does not go on
    // with an old value.
    direction.Set(axis ? *axis : Vec3{});
}

// These three turn about an axis of the calling project, not of the one that turns.
void ZOLRollProject(OwnProject own, ProjectOrOwn project, float angle) { RotateProject(project, own->Dof.R, angle); }

void ZOLPitchProject(OwnProject own, ProjectOrOwn project, float angle) { RotateProject(project, own->Right.R, angle); }

void ZOLYawProject(OwnProject own, ProjectOrOwn project, float angle) { RotateProject(project, own->Up.R, angle); }

void ZOLSetSpeed(ProjectOrOwn project, Vec3 velocity) { project->Velocity = velocity; }

void ZOLSetSpeedVar(ProjectOrOwn project, int component, float speed) {
    if (component == 0) project->Velocity.X = speed;
    if (component == 1) project->Velocity.Y = speed;
    if (component == 2) project->Velocity.Z = speed;
}

void ZOLReadSpeed(ProjectOrOwn project, VectorResult velocity) { velocity.Set(project->Velocity); }

void ZOLSetAngularSpeed(ProjectOrOwn project, Vec3 inOwnAxes) {
    // The script speaks in the project's own axes but the field is in world axes. The conversion
    // uses the attitude of this moment; later turning does not carry the spin axis along.
    project->AngularVelocity = LocalToWorld(project, inOwnAxes);
}

void ZOLSetAbsAngSpeed(ProjectOrOwn project, Vec3 inWorldAxes) { project->AngularVelocity = inWorldAxes; }

void ZOLApplyForce(ProjectOrOwn project, Vec3 lever, Vec3 force) { ApplyForce(project, lever, force); }

void ZOLSetDrag(ProjectOrOwn project, float along, float across, float angular) {
    project->DragAlong = along;
    project->DragAcross = across;
    project->AngularDrag = angular;
}

void ZOLParachute(int index, int on) {
    // A script may pass the index of a canopy it never got; this has to be caught before ProjectAt
    // uses it.
    if (index == kNoProject) return;
    Project& canopy = ProjectAt(index);
    OpenParachute(canopy, on == 1);
    // The drag belongs to whoever wears the canopy, which is its mother in the hierarchy. An
    // unbound canopy opens without changing any drag.
    if (Project* wearer = canopy.Mother) {
        wearer->DragAlong = on ? kParachuteDragAlong : kFreeFallDrag;
        wearer->DragAcross = on ? kParachuteDragAcross : kFreeFallDrag;
    }
}

void ZOLSetTTL(ProjectOrOwn project, float seconds) {
    // An inactive project gets no lifetime.
    if (project->IsActive()) SetLifetime(project, SecondsToTicks(seconds));
}

void ZOLGetDistance(ProjectOrOwn project, ProjectOrOwn other, Result distance) {
    distance.Set(Distance(WorldPositionOf(project), WorldPositionOf(other)));
}

void ZOLGetLength(Vec3 vector, Result length) { length.Set(Length(vector)); }

void ZOLSetPartOfPower(ProjectOrOwn project, float power) {
    project->Drive = power;
    // A project with an owner keeps the power twice, and both copies must agree; ZOLGetPartOfPower
    // reads just the first.
    if (project->Owner) project->Owner->Thrust = power;
}

void ZOLGetPartOfPower(ProjectOrOwn project, Result power) { power.Set(project->Drive); }
