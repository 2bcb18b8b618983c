// Projects bound into trees of mothers and children, and the moving and turning of such trees.
#pragma once

#include "world/project.h"

// From the project's axes (x along Right, y along Up, z along Dof) into world axes, and back.
inline Vec3 LocalToWorld(const Project& project, Vec3 v) {
    return project.Right.R * v.X + project.Up.R * v.Y + project.Dof.R * v.Z;
}
inline Vec3 WorldToLocal(const Project& project, Vec3 v) {
    return {Dot(v, project.Right.R), Dot(v, project.Up.R), Dot(v, project.Dof.R)};
}

// `position` plus the positions of all the project's mothers.
[[nodiscard]] Vec3 AddMotherPosition(const Project& project, Vec3 position);
inline Vec3 WorldPositionOf(const Project& project) {
    return project.Mother ? AddMotherPosition(project, project.Position.R) : project.Position.R;
}
// The top of the project's tree.
inline Project& RootOf(Project& project) {
    Project* root = &project;
    while (root->Mother) root = root->Mother;
    return *root;
}

// Takes the child's position as already relative to the mother.
void AddChildToProject(Project& mother, Project& child);
// Leaves the child where it is in the world.
void BindChildToProject(Project& mother, Project& child);
void RemoveChildFromProject(Project& mother, Project& child);

// For a child both take their vector in the mother's axes. A moved project sweeps to its new place in the collision
// tests; a placed one does not.
void MoveProject(Project& project, Vec3 displacement);
void SetProjectPosition(Project& project, Vec3 position);
// Grows with every move of a project by these routines, and with every child set free, but neither with the placing
// of a project that is no child and no player's body nor with a turn in place, which moves only children. An index of
// where players stand can tell by it that it is out of date.
uint32_t PlacementCount();
// At an offset in the anchor's axes, and turned as the anchor is.
void PlaceAtProject(Project& project, const Project& anchor, Vec3 offset);
void CopyAxes(Project& project, const Project& source);

// Turns the project and its tree about a unit axis. With a pivot its position turns too.
void RotateProject(Project& project, const Project* pivot, Vec3 axis, float angle);
inline void RotateProject(Project& project, Vec3 axis, float angle) { RotateProject(project, nullptr, axis, angle); }

// Puts the world positions of the object's vertices into their P parts.
void UpdateWorldVertices(Object& object);

void HideProjectTree(Project& project);
void ShowProjectTree(Project& project);
void SetTreeMovedFlag(Project& project);
void InvalidateBoundingBox(Project& project);

enum class DetailClass { Far = 1, Middle = 2, Near = 3 };
// Keeps first-person parts out of other views, and the viewer's own body out of the first-person view.
bool IsProjectDrawnInView(Project& project, DetailClass detail);
