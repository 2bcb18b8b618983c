/*
 * Links projects into trees through Mother and Children, and moves, turns and flags those trees. A
 * child's Position.R is its offset from its mother but is kept in world axes, so a world position
 * is a plain sum up the chain, and a turn has to rotate the offsets of the descendants as well.
 * Routines that take a child's vector in the mother's axes convert it before they store it.
 * Moving, placing and rotating clear BoxValid down the whole tree.
 */
#include "world/hierarchy.h"

#include "base/fatal.h"
#include "world/bumpers.h"
#include "world/projects.h"
#include "world/upcalls.h"
#include "world/views.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxMothers = 32;

uint32_t Placements = 0;

// A mother is visited before her children. `visit` is copied at each level, so a visitor that
// gathers something must hold it by reference.
template <typename Visit>
void ForEachInTree(Project& project, Visit visit) {
    visit(project);
    for (Project* child : project.Children) ForEachInTree(*child, visit);
}

struct Rotation {
    Vec3 Rows[3];

    Vec3 operator*(Vec3 v) const { return {Dot(Rows[0], v), Dot(Rows[1], v), Dot(Rows[2], v)}; }
};

// The axis must have unit length. With cosine 0 and sine 1 about {0, 1, 0}, the vector {1, 0, 0}
// becomes {0, 0, 1}.
Rotation TurnAbout(Vec3 axis, float angle) {
    const auto [x, y, z] = axis;
    const float c = Cos(angle), s = Sin(angle);
    // The clamp distorts turns of more than a quarter about a slanted axis. Levels may be built around that.
    const float d = std::min(1 - c, 1.0f);
    return {{{x * x + c * (1 - x * x), d * x * y + z * s, d * x * z - y * s},
             {d * x * y - z * s, y * y + c * (1 - y * y), d * y * z + x * s},
             {d * x * z + y * s, d * y * z - x * s, z * z + c * (1 - z * z)}}};
}

// Every item that lies about spins by the same turn each tick, so the last turn is kept, by the exact bits of what
// made it: a signed zero gives other bits in the product. Ticks may run on another thread, which keeps its own.
Rotation RotationAbout(Vec3 axis, float angle) {
    // Four floats leave no padding between them, which the memcmp below relies on.
    struct Turn {
        Vec3 Axis;
        float Angle;
    };
    thread_local Turn last{{}, 0};
    thread_local Rotation lastRotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; // as TurnAbout gives it for the turn above
    const Turn turn{axis, angle};
    if (std::memcmp(&turn, &last, sizeof turn) != 0) {
        last = turn;
        lastRotation = TurnAbout(axis, angle);
    }
    return lastRotation;
}

// The axes are made square again at each turn, or rounding would add up over many ticks. Dof
// leads: Right is built across it from the turned Up, and Up then follows from two perpendicular
// unit vectors and needs no scaling. Children turn their offsets in any case, or they would stay
// behind while the mother turns.
void RotateTree(Project& project, const Rotation& rotation, bool turnsPosition) {
    if (turnsPosition) project.Position.R = rotation * project.Position.R;
    project.Dof.R = MakeUnitVectorR(rotation * project.Dof.R, 21);
    project.Right.R = MakeUnitVectorR(Cross(rotation * project.Up.R, project.Dof.R), 22);
    project.Up.R = Cross(project.Dof.R, project.Right.R);
    for (Project* child : project.Children) RotateTree(*child, rotation, true);
    project.BoxValid = false;
}

// The wheels are found through bumperlist, not through Children, so the walks over the body's tree
// do not stand in for this.
void DragWheelsAlong(const Project& body, Vec3 displacement) {
    for (const Bumper& bumper : bumperlist) {
        if (bumper.Body == &body) SetProjectPosition(*bumper.Wheel, bumper.Wheel->Position.R + displacement);
    }
}

} // namespace

// A child at {1, 0, 0} under a root at {10, 0, 5} comes out at {11, 0, 5}. A chain of 32 mothers
// still passes; the 33rd is fatal.
Vec3 AddMotherPosition(const Project& project, Vec3 position) {
    int depth = 0;
    for (const Project* mother = project.Mother; mother; mother = mother->Mother) {
        if (++depth > kMaxMothers) FatalError("AddMotherPosition(%d)", depth);
        position += mother->Position.R;
    }
    return position;
}

// The child must be the top of its own tree. A loop can then arise only if it is the top of the
// mother's tree too, so one comparison with that root is enough.
void AddChildToProject(Project& mother, Project& child) {
    if (child.Mother) FatalError("Mother already exists in AddChildToProject");
    if (&mother == &child) FatalError("BindChildToProject(Mother and Child is same)");
    // A loop is a chain without end; caught here, no walk over a tree needs to look out for one.
    if (&RootOf(mother) == &child) FatalError("AddMotherPosition(%d)", kMaxMothers + 1);
    AllocateOrDie("Could not add Child to Project", [&] { mother.Children.push_back(&child); });
    child.Mother = &mother;
    if (mother.Flags.Has(ProjectFlag::Rotating)) SetFlags(child, ProjectFlag::Rotating);
}

void BindChildToProject(Project& mother, Project& child) {
    AddChildToProject(mother, child);
    // Has to follow the linking, since the sum runs up the child's new chain: a child at x = 12
    // under a root at x = 10 keeps 2.
    child.Position.R -= AddMotherPosition(child, {});
}

void RemoveChildFromProject(Project& mother, Project& child) {
    const auto place = std::ranges::find(mother.Children, &child);
    if (place == mother.Children.end()) FatalError("RemoveChildFromProject()");
    // Must come before Mother is cleared, as the world position is summed through it.
    child.Position.R = WorldPositionOf(child);
    child.Mother = nullptr;
    ++Placements;
    mother.Children.erase(place);
    child.ForceSum = child.TorqueSum = child.VelocityImpulse = child.ContactVelocity = child.AngularImpulse = {};
}

void MoveProject(Project& project, Vec3 displacement) {
    project.Position.R += project.Mother ? LocalToWorld(*project.Mother, displacement) : displacement;
    InvalidateBoundingBox(project);
    ++Placements;
}

void SetProjectPosition(Project& project, Vec3 position) {
    if (project.Mother) {
        position = LocalToWorld(*project.Mother, position);
        ++Placements;
    } else if (project.Owner && IsBodyOf(*project.Owner, project)) {
        // Worked out before Position.R is overwritten below, since the wheels need the difference
        // between the new place and the old.
        DragWheelsAlong(project, position - project.Position.R);
        ++Placements;
    }
    project.Position.R = position;
    InvalidateBoundingBox(project);
    SetTreeMovedFlag(project);
}

void PlaceAtProject(Project& project, const Project& anchor, Vec3 offset) {
    // The sum is a world position, which SetProjectPosition takes as such only for a project
    // without a mother.
    SetProjectPosition(project, AddMotherPosition(anchor, LocalToWorld(anchor, offset) + anchor.Position.R));
    CopyAxes(project, anchor);
}

void CopyAxes(Project& project, const Project& source) {
    project.Dof.R = source.Dof.R;
    project.Up.R = source.Up.R;
    project.Right.R = source.Right.R;
}

void RotateProject(Project& project, const Project* pivot, Vec3 axis, float angle) {
    RotateTree(project, RotationAbout(axis, angle), pivot != nullptr);
    if (pivot) ++Placements;
}

uint32_t PlacementCount() { return Placements; }

void UpdateWorldVertices(Object& object) {
    Project& owner = *object.Owner;
    owner.Position.P = WorldPositionOf(owner);
    for (Vertex* vertex : object.Vertices) vertex->P = LocalToWorld(owner, vertex->R) + owner.Position.P;
}

void HideProjectTree(Project& project) {
    ForEachInTree(project, [](Project& each) { each.Flags.Clear(ProjectFlag::Drawn); });
}

void ShowProjectTree(Project& project) {
    ForEachInTree(project, [](Project& each) { each.Flags.Set(ProjectFlag::Drawn); });
}

void SetTreeMovedFlag(Project& project) {
    ForEachInTree(project, [](Project& each) { each.Flags.Set(ProjectFlag::PositionChanged); });
}

void InvalidateBoundingBox(Project& project) {
    ForEachInTree(project, [](Project& each) { each.BoxValid = false; });
}

bool IsProjectDrawnInView(Project& project, DetailClass detail) {
    const bool firstPersonOnly = project.Flags.Has(ProjectFlag::FirstPersonOnly);
    const bool hiddenInFirstPerson = project.Flags.Has(ProjectFlag::HiddenInFirstPerson);
    const bool item = project.Flags.Has(ProjectFlag::WorldItem);
    if (!firstPersonOnly && !hiddenInFirstPerson && !item) return true;
    const Player* viewer = LocalPlayer();
    if (!viewer) return true;

    const bool near = detail == DetailClass::Near;
    // Near detail loses the parts hidden in first person and the coarser classes lose the
    // first-person parts, whoever owns them.
    if (near ? hiddenInFirstPerson : firstPersonOnly) return false;
    // Ownership is read at the root, so a part bound deep in the viewer's tree still counts as the
    // viewer's. A Middle part with HiddenInFirstPerson gets this far and is drawn only when the
    // view is not first person.
    if (RootOf(project).Owner == viewer) return IsFirstPersonView() ? !hiddenInFirstPerson : !firstPersonOnly;
    return !(near && item);
}
