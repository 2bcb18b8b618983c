#include "world/contact.h"

#include "world/collision.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/upcalls.h"

int gContactCount = 0;

namespace {

// A project that weighs no more than this share of the other takes a whole contact by itself.
constexpr float kSharedContactMassRatio = 10;
constexpr int kTouchedPeriod = 8; // ticks

// One of the two projects of a contact: the part that touches, and the root that is pushed.
struct Party {
    Project& Part;
    Project& Root;
};

struct Impact {
    Vec3 Point;
    Vec3 Normal;
    Vec3 Velocity; // relative to the other party
    float Depth;
};

bool IsInsideFace(const Face& face, Vec3 normal, Vec3 point) {
    bool left = false, right = false;
    Vec3 from = face.Corners.back()->P;
    for (const Vertex* corner : face.Corners) {
        const float side = Dot(normal, Cross(from - point, from - corner->P));
        left |= side < 0;
        right |= side > 0;
        from = corner->P;
    }
    return !(left && right);
}

// Pushes the same way do not add up, or a box would leap off the ground four times as far as it has sunk in.
float Merge(float stored, float added) {
    const bool opposed = (stored < 0 && added > 0) || (stored > 0 && added < 0);
    if (opposed) return stored + added;
    return std::fabs(added) > std::fabs(stored) ? added : stored;
}

Vec3 Merge(Vec3 stored, Vec3 added) {
    return {Merge(stored.X, added.X), Merge(stored.Y, added.Y), Merge(stored.Z, added.Z)};
}

void AskHitVerdict(Project& part, Project& other, float force, Vec3 lever, Vec3 normal) {
    if (part.HitVerdict != kHitNotAsked) return;
    if (!part.HitCallback) {
        part.HitVerdict = true;
        return;
    }
    ++gContactCount;
    part.HitVerdict = part.HitCallback(part, &other, force, &lever, &normal);
}

bool RaisesTouched(const Project& part, const Project& other) {
    if (!part.Script || other.ProInx == gLandScape) return false;
    return part.Flags.Has(ProjectFlag::IgnoresOwnKind) || other.ShotKind == ShotBit::Projectile ||
           gPacketCounter % kTouchedPeriod == 0;
}

void ContactResponse(Party self, Party other, const Impact& impact) {
    Project& root = self.Root;
    const Vec3 normal = impact.Normal;
    const Vec3 lever = impact.Point - root.Position.R;
    const Vec3 stop = normal * -Dot(impact.Velocity, normal);
    const Vec3 rebound = normal * Dot(Cross(root.AngularVelocity, lever) - impact.Velocity, normal);

    AskHitVerdict(self.Part, other.Part, LengthSq(rebound), lever, normal);
    if (RaisesTouched(self.Part, other.Part)) RaiseTouched(self.Part, other.Part, normal);
    if (!self.Part.IsActive() || !self.Part.HitVerdict || impact.Depth == 0) return;
    if ((self.Part.Flags | other.Part.Flags).Has(ProjectFlag::IgnoresOwnKind)) return;

    const auto count = static_cast<float>(ToInt(root.ContactCount));
    const auto average = [count](Vec3& mean, Vec3 value) { mean = (mean * count + value) / (count + 1); };
    if (self.Part.Flags.Has(ProjectFlag::Moving)) {
        root.CollisionDisplacement = Merge(root.CollisionDisplacement, normal * impact.Depth);
        root.VelocityImpulse = Merge(root.VelocityImpulse, stop);
        average(root.ContactVelocity, rebound);
        root.ContactNormalSum -= normal;
        average(root.GroundVelocity, other.Root.Velocity + other.Root.Acceleration);
        average(root.GroundAngularVelocity, other.Root.AngularVelocity + other.Root.AngularAcceleration);
        root.GroundContact.Set(root.ContactKind);
    }
    if (self.Part.Flags.Has(ProjectFlag::Rotating)) average(root.AngularImpulse, Cross(rebound, lever));
    root.ContactCount += 1;
}

void ShareContact(Party face, Party vertex, Vec3 normal, const FaceCrossing& crossing) {
    const bool shared =
        face.Root.Flags.Has(ProjectFlag::Moving) && vertex.Root.Mass * kSharedContactMassRatio > face.Root.Mass;
    const float share = shared ? face.Root.Mass / (face.Root.Mass + vertex.Root.Mass) : 1;
    const auto impactOf = [&](float part) {
        return Impact{crossing.Point, normal, (vertex.Root.Velocity - face.Root.Velocity) * part,
                      crossing.Depth * part};
    };
    ContactResponse(vertex, face, impactOf(share));
    if (face.Part.IsActive() && vertex.Part.IsActive()) ContactResponse(face, vertex, impactOf(share - 1));
}

// The corner of the project's box that lies furthest along the normal. While the box is valid, it holds the collision
// vertices' P parts, and no vertex lies further: a rounded dot product grows with each coordinate as the exact one
// does.
Vec3 FurthestCorner(const Project& project, Vec3 normal) {
    const auto pick = [](float along, float low, float high) { return along >= 0 ? high : low; };
    return {pick(normal.X, project.BoxMin.X, project.BoxMax.X), pick(normal.Y, project.BoxMin.Y, project.BoxMax.Y),
            pick(normal.Z, project.BoxMin.Z, project.BoxMax.Z)};
}

} // namespace

std::optional<FaceCrossing> SegmentCrossesFace(const Face& face, Vec3 normal, Vec3 start, Vec3 end) {
    const Vec3 origin = face.Corners[0]->P;
    const float depth = Dot(end - origin, normal);
    const float approach = Dot(origin - start, normal);
    if (!(depth >= 0 && approach > 0)) return std::nullopt;

    const Vec3 path = end - start;
    const Vec3 point = start + path * (approach / Dot(path, normal));
    if (!IsFinite(point) || !IsInsideFace(face, normal, point)) return std::nullopt;
    return FaceCrossing{point, depth};
}

bool VertexFaceContact(Project& faceOwner, const Face& face, Vec3 normal, Project& vertexOwner) {
    // Nothing can cross a face that the project was already behind.
    const Vec3& origin = face.Corners[0]->P;
    if (!(Dot(origin - vertexOwner.WorldPosition.R, normal) > 0)) return false;
    if (vertexOwner.BoxValid && Dot(FurthestCorner(vertexOwner, normal) - origin, normal) < 0) return false;

    bool touched = false, freed = false;
    ForEachVertex(*vertexOwner.CollisionObject, [&](const Vertex& vertex) {
        if (freed || Dot(vertex.P - origin, normal) < 0) return; // as most are: still outside
        const auto crossing = SegmentCrossesFace(face, normal, vertexOwner.WorldPosition.R, vertex.P);
        if (!crossing) return;
        // An earlier contact's callback or script may have freed either of them.
        freed = !faceOwner.IsActive() || !vertexOwner.IsActive();
        if (freed) return;
        ShareContact({faceOwner, RootOf(faceOwner)}, {vertexOwner, RootOf(vertexOwner)}, normal, *crossing);
        touched = true;
    });
    return touched;
}
