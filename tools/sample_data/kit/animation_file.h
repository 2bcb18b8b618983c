// The writer of animation files.
#pragma once

#include "base/bytes.h"
#include "world/animation.h"

namespace sample {

// All in the axes of the animated project.
struct AnimationFrame {
    std::vector<Vec3> Vertices;      // those that the mesh's nearest detail level uses, in their order; or none
    std::vector<SystemPose> Systems; // the project's children, in the order in which they are bound
    Vec3 Anchor;
};

// All frames have the same numbers of vertices and systems.
Bytes AnimationFile(const std::vector<AnimationFrame>& frames);

} // namespace sample
