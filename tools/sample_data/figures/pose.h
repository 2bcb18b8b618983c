// How the jointed figure stands. It is 20 units tall, with its origin between its soles.
#pragma once

#include "base/vec3.h"

#include <functional>
#include <vector>

namespace sample {

// In radians: nodding forward, turning to the right, and tipping to the right.
struct Angles {
    float Pitch = 0, Yaw = 0, Roll = 0;
};

struct Axes {
    Vec3 Origin;
    Vec3 Right{1, 0, 0}, Down{0, 1, 0}, Ahead{0, 0, 1};

    Vec3 At(Vec3 local) const { return Origin + Right * local.X + Down * local.Y + Ahead * local.Z; }
    Axes MovedTo(Vec3 origin) const { return {origin, Right, Down, Ahead}; }
    Axes TurnedBy(Angles angles) const;
};

constexpr float kHipHeight = 10;
constexpr float kAnkleHeight = 0.9f;

// As it stands at ease.
struct Pose {
    Vec3 Hips{0, -kHipHeight, 0};
    Angles Pelvis;
    Angles Chest; // on the pelvis
    Angles Head;  // on the chest
    Vec3 LeftAnkle{-1.2f, -kAnkleHeight, 0}, RightAnkle{1.2f, -kAnkleHeight, 0};
    // From between the shoulders, in the axes of the pelvis.
    Vec3 LeftWrist{-2.7f, 6, 0.5f}, RightWrist{2.7f, 5.7f, 1.3f};
    Angles Item{0.45f}; // what the right hand holds, on the pelvis
};

// A movement, over a time from 0 to 1.
using Clip = std::function<Pose(float time)>;

struct Key {
    float Time;
    ::sample::Pose Pose;
};
// Eases from each pose to the next.
Clip Keyed(std::vector<Key> keys);
Pose Blend(const Pose& from, const Pose& to, float share);

} // namespace sample
