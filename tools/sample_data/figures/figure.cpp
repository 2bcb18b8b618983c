/*
 * Turns a build and a pose into tubes of rings, and those into vertices or a textured mesh.
 * TrunkOf chains the axes of pelvis, chest and head, SolveLimb bends the arms and legs to their
 * targets, and UpperSkin and LegSkin hang rings on the result. Heights count downward, so what
 * lies above the hips has a negative Y. The numbers of rings and points do not depend on the pose,
 * so the vertices of one pose fit the mesh made from another.
 */
#include "sample_data/figures/figure.h"

#include <algorithm>
#include <span>

namespace sample {
namespace {

constexpr int kBodySides = 8;
constexpr int kLimbSides = 5;
constexpr float kShoulderHeight = 5.9f; // above the hips
constexpr float kUpperArm = 3.3f, kForearm = 3;
constexpr float kThigh = 4.65f, kShin = 4.55f;

// A level cut through the head or the body.
struct Slice {
    float Y, HalfWidth, HalfDepth;
    float Z = 0;
};

// It starts at the right and runs round by the front.
Ring RingAt(const Axes& axes, Slice slice, int sides = kBodySides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // With eight sides, point 0 is at the right and point 2, a quarter turn on, in front. The
        // outfit's picture relies on this for its front at u = 0.25.
        const float angle = 2 * kPi * i / sides;
        ring.push_back(axes.At({slice.HalfWidth * Cos(angle), slice.Y, slice.Z + slice.HalfDepth * Sin(angle)}));
    }
    return ring;
}

Tube Stack(Patch patch, const Axes& axes, std::span<const Slice> slices) {
    Tube tube{patch};
    for (const Slice& slice : slices) tube.Rings.push_back(RingAt(axes, slice));
    return tube;
}

constexpr Slice kHead[] = {
    {-0.5f, 1.08f, 1.22f}, {0.5f, 1.02f, 1.2f, 0.05f}, {1.35f, 0.68f, 0.85f, 0.25f}, {2.2f, 0.55f, 0.55f, -0.1f}};

// By Hat, from the crown to the brow.
constexpr Slice kHats[][3] = {
    {{-1.6f, 0.5f, 0.6f}, {-1.2f, 1.05f, 1.2f}, {-0.45f, 1.16f, 1.3f, -0.05f}},
    {{-1.85f, 0.6f, 0.65f}, {-1.3f, 1.25f, 1.4f}, {-0.35f, 1.55f, 1.75f}},
    {{-1.75f, 1.5f, 1.65f, 0.15f}, {-0.85f, 1.14f, 1.28f}, {-0.45f, 1.2f, 1.7f, 0.4f}},
    {{-1.5f, 1.45f, 1.55f}, {-1.1f, 1.4f, 1.5f}, {-0.5f, 1.12f, 1.26f}},
    {{-2.4f, 1.3f, 1.4f}, {-1.3f, 1.45f, 1.55f}, {-0.45f, 1.35f, 1.5f}},
    {{-1.7f, 0.55f, 0.6f, -0.2f}, {-1, 1.25f, 1.4f}, {1.1f, 1.35f, 1, -0.65f}},
};

struct Trunk {
    Axes Pelvis, Chest, Head;
    Axes Reach; // what the wrists are measured in
};

Trunk TrunkOf(const Pose& pose) {
    const Axes pelvis = Axes{pose.Hips}.TurnedBy(pose.Pelvis);
    const Axes chest = pelvis.TurnedBy(pose.Chest);
    const Axes neck = chest.MovedTo(chest.At({0, -kShoulderHeight - 1, 0})).TurnedBy(pose.Head);
    // Upright, the head's origin is at -8.4 and its lowest ring at -6.2, below the torso's top
    // ring at -6.8, so no gap shows. Reach takes its place from the chest but its directions from
    // the pelvis: bending the chest carries the wrists along without swinging them round.
    return {pelvis, chest, neck.MovedTo(neck.At({0, -1.5f, 0.1f})), pelvis.MovedTo(chest.At({0, -kShoulderHeight, 0}))};
}

// Two bones with the joint between them.
struct Limb {
    Vec3 Root, Joint, End;
    Vec3 Hinge;
};

// The end gets as near to the target as the bones reach, and the joint bends out toward `bend`.
Limb SolveLimb(Vec3 root, Vec3 target, float upper, float lower, Vec3 bend) {
    const Vec3 along = UnitOr(target - root, kAxisY);
    // The clamp keeps a triangle possible and the joint slightly bent. An arm whose target is 8
    // away ends at 6.28.
    const float span = std::clamp(Distance(root, target), 0.5f, upper + lower - 0.02f);
    // By the law of cosines. A leg with a span of 8 has its knee (64 + 21.62 - 20.70) / 16 = 4.06
    // along the line and 2.27 out from it.
    const float toJoint = (Square(span) + Square(upper) - Square(lower)) / (2 * span);
    const Vec3 out = UnitOr(bend - along * Dot(bend, along), kAxisZ);
    const Vec3 joint = root + along * toJoint + out * Sqrt(std::max(Square(upper) - Square(toJoint), 0.0f));
    return {root, joint, root + along * span, Cross(along, out)};
}

// The rings of a limb share its hinge as their first axis, so their points line up and the tube
// does not twist.
Ring RingAround(const Limb& limb, Vec3 centre, Vec3 bone, float radius) {
    const Vec3 down = UnitOr(bone);
    return RingAt({centre, limb.Hinge, down, Cross(limb.Hinge, down)}, {0, radius, radius}, kLimbSides);
}

// `side` is -1 for the left and 1 for the right.
Limb ArmOf(const Trunk& trunk, Vec3 wrist, float side) {
    const Vec3 elbowOut = trunk.Reach.At({0.6f * side, 0.6f, -0.6f}) - trunk.Reach.Origin;
    return SolveLimb(trunk.Chest.At({2.05f * side, -kShoulderHeight + 0.2f, 0}), trunk.Reach.At(wrist), kUpperArm,
                     kForearm, elbowOut);
}

Vec3 FistOf(const Limb& arm) { return arm.End + UnitOr(arm.End - arm.Joint) * 0.6f; }

Tube ArmTube(const Limb& arm, float girth) {
    const Vec3 upper = arm.Joint - arm.Root, lower = arm.End - arm.Joint;
    // The ring at the elbow faces halfway between the two bones, which keeps the tube from
    // pinching in the bend. Girth leaves the wrist and hand alone.
    return {Patch::Arm,
            {RingAround(arm, arm.Root - UnitOr(upper) * 0.5f, upper, 0.78f * girth),
             RingAround(arm, arm.Joint, UnitOr(upper) + UnitOr(lower), 0.66f * girth),
             RingAround(arm, arm.End, lower, 0.46f), RingAround(arm, arm.End + UnitOr(lower), lower, 0.42f)}};
}

void AddLeg(Skin& skin, const Axes& pelvis, Vec3 ankle, float side, float girth) {
    const Vec3 kneeOut = pelvis.Ahead - pelvis.Down * 0.3f + pelvis.Right * (0.12f * side);
    // The ankle is taken as it stands, whereas ArmOf measures the wrist in Reach.
    const Limb leg = SolveLimb(pelvis.At({0.95f * side * girth, 0, 0}), ankle, kThigh, kShin, kneeOut);
    const Vec3 thigh = leg.Joint - leg.Root, shin = leg.End - leg.Joint;
    skin.push_back({Patch::Leg,
                    {RingAround(leg, leg.Root, thigh, 1.05f * girth),
                     RingAround(leg, leg.Joint, UnitOr(thigh) + UnitOr(shin), 0.85f * girth),
                     RingAround(leg, leg.Joint + shin * 0.4f, shin, 0.76f), RingAround(leg, leg.End, shin, 0.58f)}});

    Tube foot{Patch::Foot, {Section(-0.7f, 0.55f, -0.3f, kAnkleHeight), Section(1.9f, 0.5f, 0.4f, kAnkleHeight)}};
    for (Ring& ring : foot.Rings) {
        // The foot keeps the pelvis's directions whatever the shin does. It sits at the leg's real
        // end, so it stays attached when the ankle is out of reach.
        for (Vec3& point : ring) point = pelvis.MovedTo(leg.End).At(point);
    }
    skin.push_back(foot);
}

} // namespace

Skin UpperSkin(const Build& build, const Pose& pose) {
    const Trunk trunk = TrunkOf(pose);
    const float girth = build.Girth;
    const Slice chest[] = {{-kShoulderHeight - 0.9f, 0.8f, 0.7f},
                           {-kShoulderHeight - 0.2f, 2.25f, 1.05f * girth},
                           {-3.9f, 2 * girth, 1.4f * girth, 0.1f},
                           {-1.2f, 1.7f * girth, 1.2f * girth}};
    Tube torso = Stack(Patch::Torso, trunk.Chest, chest);
    const float flare = build.Hem * 0.14f;
    // The hem follows the pelvis and the rings above it the chest, so the coat bends between them.
    torso.Rings.push_back(RingAt(trunk.Pelvis, {build.Hem, 2.05f * girth + flare, 1.35f * girth + flare}));

    return {Stack(Patch::Head, trunk.Head, kHead), Stack(Patch::Hat, trunk.Head, kHats[static_cast<int>(build.Hat)]),
            torso, ArmTube(ArmOf(trunk, pose.LeftWrist, -1), girth), ArmTube(ArmOf(trunk, pose.RightWrist, 1), girth)};
}

Skin LegSkin(const Build& build, const Pose& pose) {
    const Axes pelvis = TrunkOf(pose).Pelvis;
    Skin skin;
    AddLeg(skin, pelvis, pose.LeftAnkle, -1, build.Girth);
    AddLeg(skin, pelvis, pose.RightAnkle, 1, build.Girth);
    return skin;
}

Skin WholeSkin(const Build& build, const Pose& pose) {
    Skin skin = UpperSkin(build, pose);
    for (Tube& tube : LegSkin(build, pose)) skin.push_back(std::move(tube));
    return skin;
}

Axes GripOf(const Pose& pose) {
    const Trunk trunk = TrunkOf(pose);
    // The item is aimed relative to the pelvis, not the forearm; only its place comes from the
    // hand.
    return trunk.Pelvis.TurnedBy(pose.Item).MovedTo(FistOf(ArmOf(trunk, pose.RightWrist, 1)));
}

std::vector<Vec3> VerticesOf(const Skin& skin) {
    std::vector<Vec3> vertices;
    for (const Tube& tube : skin) {
        for (const Ring& ring : tube.Rings) vertices.insert(vertices.end(), ring.begin(), ring.end());
    }
    return vertices;
}

Mesh MeshOf(const Skin& skin, const char* texture) {
    Mesh whole;
    for (const Tube& tube : skin) {
        Mesh mesh = Loft(tube.Rings, Textured(texture));
        const int sides = static_cast<int>(tube.Rings[0].size());
        const auto bands = static_cast<float>(tube.Rings.size() - 1);
        for (MeshFace& face : mesh.Faces) {
            // A ring's first point serves as both u = 0 and u = 1. In a face that also touches the
            // last point it counts as 1, so with eight sides the closing face spans 7/8 to 8/8
            // instead of running back across the patch.
            const bool atSeam = std::ranges::any_of(face.Corners, [&](int i) { return i % sides == sides - 1; });
            for (size_t i = 0; i < face.Corners.size(); ++i) {
                // This needs the corners numbered ring by ring, as VerticesOf lists them: with
                // eight sides, corner 23 is point 7 of ring 2.
                const int around = face.Corners[i] % sides, ring = face.Corners[i] / sides;
                const auto column = static_cast<float>(around == 0 && atSeam ? sides : around);
                face.TexCoords[i] = PlaceInPatch(tube.Patch, {column / sides, ring / bands});
            }
        }
        whole += mesh;
    }
    return whole;
}

} // namespace sample
