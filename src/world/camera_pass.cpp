#include "world/camera_pass.h"

#include "world/hierarchy.h"
#include "world/lighting.h"
#include "world/projects.h"
#include "world/screen.h"
#include "world/vertex_transform.h"

#include <algorithm>

Project* DisplayList = nullptr;

namespace {

// A project of radius 1 and view factor 1 keeps each detail level out to this many times the projection plane's
// distance. The reach grows with the root of either.
struct DetailRange {
    DetailClass Class;
    float Reach;
};
constexpr DetailRange kDetailRanges[kDetailLevels] = {
    {DetailClass::Near, 0.14583333f},
    {DetailClass::Middle, 0.33333333f},
    {DetailClass::Far, 1.25f},
};

float ReachSq(const Project& project, const DetailRange& range) {
    return project.ViewDistanceFactor * project.Radius * Square(range.Reach * ProjectionPlane);
}

// Its objects go to whichever project of its type comes into range next.
void DropFromView(Project& project) {
    project.DetailChoice = DetailChoice::NotDrawn;
    if (project.Large() || project.DisplayedObject) ReleaseProjectObjects(project);
}

void LinkForDisplay(Project& project, int detail) {
    GetObjects(project);
    project.DisplayedObject = project.Details[detail];
    project.DetailChoice = DetailChoice::Drawn;
    project.DisplayPrevious = nullptr;
    project.DisplayNext = DisplayList;
    if (DisplayList) DisplayList->DisplayPrevious = &project;
    DisplayList = &project;
}

// Its own links stay, so that a walk can go on from it.
void UnlinkFromDisplay(const Project& project) {
    (project.DisplayPrevious ? project.DisplayPrevious->DisplayNext : DisplayList) = project.DisplayNext;
    if (project.DisplayNext) project.DisplayNext->DisplayPrevious = project.DisplayPrevious;
}

// The project's Position.P is still in world axes here.
void ConsiderForDisplay(Project& project) {
    const Vec3 offset = project.Position.P;
    const float limitSq = ReachSq(project, kDetailRanges[kDetailLevels - 1]);
    if (Square(offset.X) > limitSq || Square(offset.Z) > limitSq || Square(offset.Y) > limitSq) {
        return DropFromView(project);
    }
    project.CameraDistance = LengthSq(offset);

    const float depth = Dot(Camera().Dof.R, offset);
    if (!(depth + project.Radius > NearPlane)) {
        project.DetailChoice = DetailChoice::NotDrawn;
        return;
    }
    if (depth - project.Radius >= FarPlane) return DropFromView(project);
    for (int detail = 0; detail < kDetailLevels; ++detail) {
        const DetailRange& range = kDetailRanges[detail];
        if (project.CameraDistance < ReachSq(project, range) && IsProjectDrawnInView(project, range.Class)) {
            return LinkForDisplay(project, detail);
        }
    }
    DropFromView(project);
}

// The walk over all records waits for four lines of each, so they are asked for some records ahead.
constexpr size_t kRecordsAhead = 8;

void FetchForDisplayList(const Project& project) {
    __builtin_prefetch(&project.Flags);
    __builtin_prefetch(&project.Position);
    __builtin_prefetch(&project.CameraDistance);
    __builtin_prefetch(&project.Radius);
}

void BuildDisplayList() {
    const Vec3 eye = Camera().Position.R;
    for (size_t i = 0; i < Pro.size(); ++i) {
        if (i + kRecordsAhead < Pro.size()) FetchForDisplayList(*Pro[i + kRecordsAhead]);
        Project* project = Pro[i];
        project->CameraDistance = kOutOfView;
        if (!project->IsActive()) continue;
        project->Position.P = WorldPositionOf(*project) - eye;
        if (project->Flags.Has(ProjectFlag::Drawn)) ConsiderForDisplay(*project);
    }
}

bool IsOffScreen(const Project& project) {
    const Vec3 centre = project.Position.P;
    const float scale = FocalLength() / (std::max(centre.Z, NearPlane) + project.Radius);
    const auto halfWidth = static_cast<float>(ViewportRect.Width() >> 1);
    const auto halfHeight = static_cast<float>(ViewportRect.Height() >> 1);
    return (std::fabs(centre.X) - project.Radius) * scale >= halfWidth ||
           (std::fabs(centre.Y) - project.Radius) * scale * AspectFactor >= halfHeight;
}

void CullOffScreenProjects() {
    for (Project* project = DisplayList; project; project = project->DisplayNext) {
        project->Position.P = RotateToCamera(project->Position.P);
        if (IsOffScreen(*project)) UnlinkFromDisplay(*project);
    }
}

// In world axes.
struct Heading {
    Vec3 Dof, Right;
};

// A billboard turns only in the picture. Seen along its axis it has no better way to face than its own.
Heading BillboardAroundUp(const Project& project, Vec3 fromEye) {
    const Vec3 right = UnitOr(Cross(project.Up.R, fromEye));
    return IsZero(right) ? Heading{project.Dof.R, project.Right.R} : Heading{Cross(right, project.Up.R), right};
}

Heading BillboardAroundDof(const Project& project, Vec3 fromEye) {
    const Vec3 across = UnitOr(Cross(project.Dof.R, fromEye));
    return {project.Dof.R, IsZero(across) ? project.Right.R : Cross(across, project.Dof.R)};
}

Heading DrawnHeading(const Project& project) {
    const Vec3 fromEye = project.Position.R - Camera().Position.R;
    if (project.Flags.Has(ProjectFlag::BillboardAroundUp)) return BillboardAroundUp(project, fromEye);
    if (project.Flags.Has(ProjectFlag::BillboardAroundDof)) return BillboardAroundDof(project, fromEye);
    return {project.Dof.R, project.Right.R};
}

// The transform of a project waits for three records in turn: the lines of the project with its axes and its object,
// the object, and the object's vertices with their normals. While one project is transformed, each is asked for one
// project earlier than the one before it needs.
void FetchForTransform(const Project& project) {
    const Project* next = project.DisplayNext;
    const Project* second = next ? next->DisplayNext : nullptr;
    if (const Project* third = second ? second->DisplayNext : nullptr) {
        __builtin_prefetch(&third->Dof);
        __builtin_prefetch(&third->SpinAngles);
        __builtin_prefetch(&third->DisplayedObject);
    }
    if (second) __builtin_prefetch(second->DisplayedObject);
    const Object* object = next ? next->DisplayedObject : nullptr;
    if (!object || object->VertexRun.empty()) return;
    Prefetch(object->VertexRun.data(), &object->VertexRun.back().Colour);
    if (!object->Normals.empty()) Prefetch(object->Normals.data(), &object->Normals.back());
}

} // namespace

void CameraPass() {
    LightDirection.P = MakeUnitVectorP(RotateToCamera(LightDirection.R), 3);
    BuildDisplayList();
    CullOffScreenProjects();
    for (Project* project = DisplayList; project; project = project->DisplayNext) {
        FetchForTransform(*project);
        const Heading heading = DrawnHeading(*project);
        project->Dof.P = RotateToCamera(heading.Dof);
        project->Right.P = RotateToCamera(heading.Right);
        project->Up.P = Cross(project->Dof.P, project->Right.P);
        ProjectToCameraSpace(*project);
    }
}

Vec3 RotateToCamera(Vec3 direction) { return WorldToLocal(Camera(), direction); }

Vec3 WorldToCamera(Vec3 point) { return RotateToCamera(point - Camera().Position.R); }

ScreenPoint ProjectToScreen(Vec3 point) {
    const float scale = FocalLength() / point.Z;
    return {ViewportRect.Left + (ViewportRect.Width() >> 1) + ToInt(scale * point.X),
            ViewportRect.Top + (ViewportRect.Height() >> 1) + ToInt(scale * AspectFactor * point.Y)};
}
