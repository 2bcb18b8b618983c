// Vertex animation: each frame holds every vertex of a mesh and the places of its systems, the projects it carries.
#pragma once

#include "world/project.h"

#include <string_view>

// In the axes of the animated project.
struct SystemPose {
    Vec3 Position, Dof, Up;
};

struct Animation {
    bool Looping = false;
    float Radius = 0; // the longest vertex of any frame
    int nFrames = 0;
    int nVertices = 0;
    int nSystems = 0;
    // Frame after frame. A small animation keeps its vertices in fixed point, a large one as floats.
    std::vector<std::array<int16_t, 3>> FixedVertices;
    std::vector<Vec3> FloatVertices;
    std::vector<SystemPose> Systems;
    std::vector<Vec3> Anchors; // one for each frame
};

constexpr float kFixedVertexScale = 54;
constexpr int kToLastFrame = 0xffff;

// Returns the animation's id. Equal requests share one animation.
int LoadAnimation(int firstFrame, int lastFrame, std::string_view file, float scale, int loop);
const Animation& GetAnimation(int id);
// Gives the project the animation as its next slot.
void AddAnimation(Project& project, int id);

// Poses the project and its children. `time` runs from 0 to 1 over the animation; a `blend` below 1 goes only that
// share of the way from the current pose.
void Morph(Project& project, int slot, float time, float blend);

// The level's cache: the requests made so far, to be made again in advance.
void SaveAnimationList(std::string_view path);
void PreloadAnimations(std::string_view path);
