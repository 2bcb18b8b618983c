// The skin of the jointed figure: tubes around its bones, all painted from one picture of its outfit.
#pragma once

#include "sample_data/figures/outfit.h"
#include "sample_data/figures/pose.h"
#include "sample_data/kit/shapes.h"

namespace sample {

enum class Hat { Hair, Helmet, PeakedCap, FlatCap, FurHat, Hood };

// What persons who share an animation file have in common.
struct Build {
    ::sample::Hat Hat = Hat::Hair;
    float Girth = 1;
    float Hem = 1.3f; // how far the coat hangs below the hips
};

struct Tube {
    ::sample::Patch Patch;
    std::vector<Ring> Rings;
};
using Skin = std::vector<Tube>;

// The first vertex is at the right temple.
Skin UpperSkin(const Build& build, const Pose& pose);
Skin LegSkin(const Build& build, const Pose& pose);
Skin WholeSkin(const Build& build, const Pose& pose);
// Where the right hand holds its item.
Axes GripOf(const Pose& pose);

// Both have the same vertices in the same order.
std::vector<Vec3> VerticesOf(const Skin& skin);
Mesh MeshOf(const Skin& skin, const char* texture);

} // namespace sample
