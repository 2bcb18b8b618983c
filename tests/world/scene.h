// A small world without a screen: a few solids, and a landscape if the test asks for one.
#pragma once

#include "sample_data/kit/shapes.h"
#include "sample_data/kit/tree.h"
#include "sample_data/levels/terrain.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

MATCHER_P2(IsWithin, tolerance, expected, "") {
    *result_listener << "which is (" << arg.X << ", " << arg.Y << ", " << arg.Z << ")";
    return Distance(arg, expected) <= tolerance;
}

// Land of `cells` x `cells` squares about the origin that passes through it and sinks by `slope` for each unit of x.
sample::Mesh SlopingLand(float slope = 0, int cells = 20, float cellSize = 100);
// Hills with a lake about (600, 600) and the sea all around, in a square that reaches 3200 from the origin.
const sample::Terrain& Island();

class Scene : public testing::Test {
protected:
    Scene();

    // Writes the types and makes the camera. A land with faces becomes the type "land" and the level's landscape.
    void Begin(sample::Mesh land = {});
    void WriteTypes(sample::Mesh land);
    // The types: "cube" reaches 10 from its centre and "pebble" 1; "wall" is 100 across and 1 thick in x; "chassis" is
    // 20 x 4 x 40; "mark" has no vertices.
    static Project& Spawn(std::string_view type, Vec3 position, Vec3 velocity = {});
    // Neither gravity nor drag, and it does not turn.
    static Project& Weightless(Project& project);
    static Project& Fixed(Project& project);
    static void Run(int ticks);

    ScratchTree Files;
    sample::Tree Types; // a test may add its own before Begin
};
