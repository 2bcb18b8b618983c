// Posing a project and its children at a point of an animation.
#include "base/fatal.h"
#include "world/animation.h"
#include "world/hierarchy.h"

#include <algorithm>

namespace {

constexpr int kMaxMorphVertices = 1024;

// A point between two frames.
struct FrameMix {
    // Frame numbers, both below nFrames.
    int From, To;
    float Weight; // of To
};

Vec3 Mix(Vec3 from, Vec3 to, float weight) { return from * (1 - weight) + to * weight; }

// From a blend of 1 on nothing of the old value remains, and a larger blend cannot overshoot. At
// 0.25 a 10 moves toward 20 as far as 12.5.
void BlendToward(Vec3& value, Vec3 target, float blend) { value = blend >= 1 ? target : Mix(value, target, blend); }

// One unit of time is one pass. A looping animation of 8 frames at time 2.3 has a share of 0.3 and
// a place of 2.4: frames 2 and 3, with a weight of 0.4. At a share of 0.925 it mixes frame 7 with
// frame 0.
FrameMix FramesAt(const Animation& animation, float time) {
    float whole = 0;
    float share = std::isfinite(time) ? std::modf(time, &whole) : 0;
    // std::modf keeps the sign, so a time of -0.25 becomes a share of 0.75.
    if (share < 0) share += 1;
    // Without this, a pass that has just ended would jump back to its first frame.
    if (!animation.Looping && whole == 1) share = 1;

    const int steps = animation.Looping ? animation.nFrames : animation.nFrames - 1;
    const float place = static_cast<float>(steps) * share;
    const int frame = ToInt(place);
    // The remainder keeps both numbers in range at a share of 1. Without looping, 8 frames then
    // give frame 7 and, with no weight, frame 0.
    return {frame % animation.nFrames, (frame + 1) % animation.nFrames, place - static_cast<float>(frame)};
}

Vec3 VertexAt(const Animation& animation, int frame, int vertex) {
    // Frames lie one after another: with 100 vertices, vertex 5 of frame 2 is at 205.
    const size_t index = static_cast<size_t>(frame) * animation.nVertices + vertex;
    if (animation.FixedVertices.empty()) return animation.FloatVertices[index];
    const auto [x, y, z] = animation.FixedVertices[index];
    // Divided, not multiplied by the reciprocal, which would put one value in eleven a bit apart.
    return Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} / kFixedVertexScale;
}

// Leaves alone an object that is not the animation's mesh.
void PoseObject(Object* object, const Animation& animation, FrameMix mix, float blend) {
    if (!object || std::ssize(object->Vertices) != animation.nVertices) return;
    for (int i = 0; i < animation.nVertices; ++i) {
        const Vec3 pose = Mix(VertexAt(animation, mix.From, i), VertexAt(animation, mix.To, i), mix.Weight);
        BlendToward(object->Vertices[i]->R, pose, blend);
    }
}

SystemPose SystemAt(const Animation& animation, FrameMix mix, int system) {
    const SystemPose& from = animation.Systems[mix.From * animation.nSystems + system];
    const SystemPose& to = animation.Systems[mix.To * animation.nSystems + system];
    return {Mix(from.Position, to.Position, mix.Weight), Mix(from.Dof, to.Dof, mix.Weight),
            Mix(from.Up, to.Up, mix.Weight)};
}

void PoseChild(Project& child, const Project& mother, const SystemPose& pose, float blend) {
    // The pose is in the mother's axes and is converted before blending, so her own axes must be
    // up to date by now.
    BlendToward(child.Position.R, LocalToWorld(mother, pose.Position), blend);
    if (child.Flags.Has(ProjectFlag::FollowsPositionOnly)) return;

    BlendToward(child.Dof.R, LocalToWorld(mother, pose.Dof), blend);
    BlendToward(child.Up.R, LocalToWorld(mother, pose.Up), blend);
    // Mixing directions shortens them: halfway between two unit vectors at right angles the length
    // is about 0.71.
    child.Dof.R = MakeUnitVectorR(child.Dof.R, 9491);
    child.Up.R = MakeUnitVectorR(child.Up.R, 9492);
    child.Right.R = Cross(child.Up.R, child.Dof.R);
    for (Project* held : child.Children) {
        CopyAxes(*held, child);
        held->BoxValid = false;
    }
}

} // namespace

void Morph(Project& project, int slot, float time, float blend) {
    if (slot < 0 || slot >= std::ssize(project.Animations)) return;
    const Animation& animation = GetAnimation(project.Animations[slot]);
    if (animation.nVertices > kMaxMorphVertices) FatalError("Morph() MAX_MORPH_VERS set to low");
    const FrameMix mix = FramesAt(animation, time);

    // Nobody would see the pose of a mesh that is out of view.
    if (project.DisplayedObject) PoseObject(project.Large(), animation, mix, blend);
    // Posed even when the project is out of view, so that the collision shape keeps up with the
    // animation.
    PoseObject(project.CollisionObject, animation, mix, blend);

    // Child i takes system i. With 3 systems and 5 children, the last two children are left as
    // they are.
    const int systems = std::min(animation.nSystems, static_cast<int>(project.Children.size()));
    for (int i = 0; i < systems; ++i) PoseChild(*project.Children[i], project, SystemAt(animation, mix, i), blend);
}
