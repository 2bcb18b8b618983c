#include "world/land_queries.h"

#include "base/fatal.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"
#include "world/land_graph.h"
#include "world/projects.h"
#include "world/water.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int kMaxWalkDepth = 256;
constexpr size_t kMaxWalkPath = 32;

std::array<Face*, kMaxWalkPath> WalkPath;
size_t WalkPathLength = 0;
uint32_t WalkNumber = 0;
// The centre of the last face at which a walk ran into the landscape's border.
std::optional<Vec3> BorderPoint;

// The newest is tried first.
std::vector<int> LandFaceHints;

// Its sign tells on which side of the line from a to b the point lies, as seen from above. In double, so that the two
// faces at an edge agree about a point close to it.
double SideOf(Vec3 a, Vec3 b, Vec3 point) {
    const double x = a.X, z = a.Z;
    return (z - b.Z) * (x - point.X) - (x - b.X) * (z - point.Z);
}

bool SegmentsCross(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return SideOf(a, b, c) * SideOf(a, b, d) <= 0 && SideOf(c, d, a) * SideOf(c, d, b) <= 0;
}

Vec3 CentreOf(const Face& face) {
    Vec3 sum;
    for (const Vertex* corner : face.Corners) sum += corner->R;
    return sum / static_cast<float>(face.Corners.size());
}

// Goes from face to face toward the point. None when no way leads there.
Face* WalkLandFace(Face& face, Vec3 point, const LandEdge* cameFrom = nullptr, int depth = 0) {
    // A way through a corner forks, and the forks meet again: without this they would double at every corner.
    if (depth == 0) {
        WalkPathLength = 0;
        ++WalkNumber;
    } else if (std::exchange(LandFaceOf(face).LastWalk, WalkNumber) == WalkNumber) {
        return nullptr;
    }
    WalkPathLength = std::min(WalkPathLength + 1, kMaxWalkPath);
    WalkPath[WalkPathLength - 1] = &face;
    if (depth >= kMaxWalkDepth) return nullptr;
    if (VertexInsideFaceRXZ(&face, point)) return &face;

    // Most walks end on the face they start from, and the first face needs its mark only when the walk leaves it.
    LandFace& land = LandFaceOf(face);
    land.LastWalk = WalkNumber;
    const Vec3 centre = CentreOf(face);
    for (const LandEdge* edge : land.Edges) {
        if (edge == cameFrom || !SegmentsCross(edge->A->R, edge->B->R, centre, point)) continue;
        Face* next = edge->LandBeyond(face);
        if (!next) {
            BorderPoint = centre;
        } else if (Face* found = WalkLandFace(*next, point, edge, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

// Even a search that fails leaves the project a face: the last one that it started from.
bool SearchFrom(Face& start, Project& project, Vec3 point) {
    if (IsWaterFace(start)) return false;
    Face* found = WalkLandFace(start, point);
    project.LandFace = found ? found : &start;
    return found;
}

bool SearchWholeLand(Project& project, Vec3 point) {
    for (auto hint = LandFaceHints.rbegin(); hint != LandFaceHints.rend(); ++hint) {
        Face* start = LandFaceByNumber(*hint);
        if (!start) FatalError("out of range in GetLandFace");
        if (SearchFrom(*start, project, point)) return true;
    }
    return std::ranges::any_of(LandMesh()->Faces, [&](Face* start) { return SearchFrom(*start, project, point); });
}

Face* NearestLandFace(Vec3 point) {
    return std::ranges::min(LandMesh()->Faces, {}, [&](const Face* face) {
        return std::pair(IsWaterFace(*face), LengthSq(Flat(CentreOf(*face) - point)));
    });
}

void ReportPutBack(const Project& project) {
    const Vec3 place = project.Position.R;
    std::printf("Wrong landface, update position for %d to %f,%f\n", project.ProInx, place.X, place.Z);
}

// A float's joint would only take it out again, where no water bears it, so it stops its whole ship. None when the
// project is no float.
Project* HoldBackShip(const Project& buoy, Vec3 border) {
    constexpr float kMargin = 2;
    const auto joint = std::ranges::find(bumperlist, &buoy, &Bumper::Wheel);
    if (joint == bumperlist.end() || !buoy.Flags.Has(ProjectFlag::Floats)) return nullptr;
    Project& hull = *joint->Body;
    const Vec3 lastStep = Flat(buoy.WorldPosition.P - buoy.WorldPosition.R);
    SetProjectPosition(hull, hull.Position.R - lastStep + UnitOr(Flat(border - buoy.Position.R)) * kMargin);
    hull.Velocity -= Flat(hull.Velocity);
    return &hull;
}

void PutBackAtBorder(Project& project, Vec3 border) {
    // A child's position is an offset; it comes back with its mother.
    if (project.Mother) return;
    if (const Project* hull = HoldBackShip(project, border)) return ReportPutBack(*hull);
    if (project.Flags.Has(ProjectFlag::HitsOthers)) {
        // The ground may be higher there, and holds nothing that starts below it.
        const float toFeet = std::max(project.BoxMax.Y - project.WorldPosition.P.Y, 0.0f);
        project.Position.R.Y = std::min(project.Position.R.Y, border.Y - toFeet);
    }
    project.Position.R.X = border.X;
    project.Position.R.Z = border.Z;
    project.Flags.Set(ProjectFlag::PositionChanged);
    ReportPutBack(project);
}

[[noreturn]] void ReportNoLand(const Project& project) {
    const Project& landscape = *Pro[gLandScape];
    const Object& mesh = *landscape.Large();
    float furthest = 0;
    for (const Vertex* vertex : mesh.Vertices) furthest = std::max(furthest, Length(vertex->R));

    const Vec3 place = project.Position.R, origin = landscape.Position.R;
    std::printf("Project dataindex: %d ProInx=%d\n", project.Dataindex, project.ProInx);
    std::printf("Landscape dataindex:%d\n", landscape.Dataindex);
    std::printf("Project position:%f %f %f\n", place.X, place.Y, place.Z);
    std::printf("Landscape position:%f %f %f\n", origin.X, origin.Y, origin.Z);
    std::printf("Landscape radius:%f Landfaces:%zu LandVertices:%zu Project radius:%f\n", landscape.Radius,
                mesh.Faces.size(), mesh.Vertices.size(), project.Radius);
    std::printf("Furthest point in landscape:%f\n", furthest);
    FatalError("Could not find landface for project even if attempted with all faces.");
}

bool EdgePassesThroughDisc(Vec3 a, Vec3 b, Vec3 centre, float radiusSq) {
    const Vec3 edge = Flat(b - a), toCentre = Flat(centre - a);
    const float along = Dot(toCentre, edge), lengthSq = LengthSq(edge);
    return along > 0 && along < lengthSq && LengthSq(toCentre - edge * (along / lengthSq)) < radiusSq;
}

float PlaneHeight(Vec3 a, Vec3 b, Vec3 c, Vec3 point, Vec3* normal, const char* ifVertical) {
    const Vec3 n = Cross(c - b, b - a);
    if (n.Y == 0) FatalError("%s", ifVertical);
    if (normal) *normal = UnitOr(n);
    return a.Y - n.X / n.Y * (point.X - a.X) - n.Z / n.Y * (point.Z - a.Z);
}

} // namespace

void GetLandFace(Project& project, Vec3 point) {
    BorderPoint.reset();
    if (gLandScape == kNoProject) {
        project.LandFace = nullptr;
        return;
    }
    const bool hadFace = project.LandFace != nullptr;
    if (hadFace && SearchFrom(*project.LandFace, project, point)) return;
    const bool mortal = project.BirthTick != kImmortal;
    // A walk that has met no border has only run out of steps. What dies where its walk fails is not looked for.
    const std::optional<Vec3> border = BorderPoint;
    if (!hadFace || (!border && !mortal)) {
        if (SearchWholeLand(project, point)) return;
    }

    if (mortal) {
        project.Lifetime = 0;
    } else if (border) {
        PutBackAtBorder(project, *border);
    } else if (&project == &Camera() || (!hadFace && std::isfinite(point.X + point.Z))) {
        // The camera forgets its face at a load or a cut, and may then be trailing someone who stands at the border. A
        // part that was set down without a face, beyond the edge, is as lost.
        project.LandFace = NearestLandFace(point);
        PutBackAtBorder(project, CentreOf(*project.LandFace));
    } else {
        ReportNoLand(project);
    }
}

std::span<Face* const> LastWalkPath() { return std::span(WalkPath).first(WalkPathLength); }

void AddLandFaceHint(int faceNumber) {
    AllocateOrDie("out of mem", [=] { LandFaceHints.push_back(faceNumber); });
}

bool VertexInsideFaceRXZ(const Face* face, Vec3 point) {
    if (!face) FatalError("NULL face in VertexInsideFaceRXZ().");
    bool left = false, right = false;
    Vec3 from = face->Corners.back()->R;
    for (const Vertex* corner : face->Corners) {
        const double side = SideOf(from, corner->R, point);
        left |= side < 0;
        right |= side > 0;
        from = corner->R;
    }
    return !(left && right);
}

DiscOverlap FaceIntersectDiscRXZ(const Face* face, Vec3 centre, float radiusSq) {
    if (!face) FatalError("Face NULL in FaceIntersectDiscRXZ.");
    const auto inside = std::ranges::count_if(
        face->Corners, [&](const Vertex* corner) { return LengthSq(Flat(corner->R - centre)) < radiusSq; });
    if (inside > 0) return inside == std::ssize(face->Corners) ? DiscOverlap::Inside : DiscOverlap::Crossing;

    Vec3 from = face->Corners.back()->R;
    for (const Vertex* corner : face->Corners) {
        if (EdgePassesThroughDisc(from, corner->R, centre, radiusSq)) return DiscOverlap::Crossing;
        from = corner->R;
    }
    return VertexInsideFaceRXZ(face, centre) ? DiscOverlap::Inside : DiscOverlap::Apart;
}

float LandHeight(const Face& face, Vec3 point, Vec3* normal) {
    const auto corner = [&](int i) { return IsWaterFace(face) ? WithWave(*face.Corners[i]) : face.Corners[i]->R; };
    return PlaneHeight(corner(0), corner(1), corner(2), point, normal, "Vertical face in LandHeight().");
}

float HeightR(const Face* face, Vec3 point, Vec3* normal) {
    if (!face) FatalError("Face NULL in HeightR().");
    const Face* water = LandFaceOf(*face).Water;
    return LandHeight(water ? *water : *face, point, normal);
}

float HeightP(const Face* face, Vec3 point, Vec3* normal) {
    if (!face) FatalError("Face NULL in HeightP()");
    const auto corners = face->Corners;
    return PlaneHeight(corners[0]->P, corners[1]->P, corners[2]->P, point, normal, "Vertical face 0 in HeightP().");
}

void AlignToLand(Project& project, float offset) {
    GetLandFace(project, project.Position.R);
    if (!project.LandFace || HasWaterFace(project.LandFace)) return;
    const Vec3 place = project.Position.R;
    SetProjectPosition(project, {place.X, HeightR(project.LandFace, place) + offset, place.Z});
}
