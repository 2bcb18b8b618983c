// The ground of a level: a square field of heights about the origin, shaped from a few hills, clearings and roads.
#pragma once

#include "sample_data/kit/mesh.h"

#include <array>

namespace sample {

// A place as seen from above.
struct Spot {
    float X = 0, Z = 0;
};

struct Area {
    Spot Centre;
    float Radius = 0;
};

struct Hill {
    Area Foot;
    float Height = 0; // a hollow that reaches below sea level fills with water
};

enum class Climate { Meadow, Desert, Snow };

struct LandShape {
    int Cells = 64; // along each side; two faces each
    float CellSize = 160;
    float Elevation = 50; // of the plain, above sea level
    float Roughness = 40; // how far it rolls above and below that
    int Seed = 1;
    float CoastRadius = 0; // beyond it the land sinks into the sea; 0 for no sea
    float RimHeight = 0;   // of the mountains that hide the edge of a land without sea
    sample::Climate Climate = Climate::Meadow;
    std::vector<Hill> Hills;
    std::vector<Area> Clearings; // level ground
    std::vector<std::vector<Spot>> Roads;
};

// Sea level is y = 0, and as y points down, dry land has a negative y.
class Terrain {
public:
    explicit Terrain(LandShape shape);

    const LandShape& Shape() const { return Plan; }
    float HalfSize() const { return static_cast<float>(Plan.Cells) * Plan.CellSize / 2; }

    // On the land's faces, also under water.
    Vec3 Ground(Spot spot) const;
    // On the land or the water, whichever is higher.
    Vec3 Surface(Spot spot) const;
    // Of unit length and pointing up, smoothed over the faces.
    Vec3 Normal(Spot spot) const;
    float DistanceToRoad(Spot spot) const;

    // Land faces, then water faces that share the shore's vertices with them; none has a texture yet.
    Mesh Faces() const;

private:
    using Triangle = std::array<int, 3>;

    float Relief(Spot spot) const;
    float ElevationAt(Spot spot) const;
    std::vector<Triangle> Triangles() const;
    bool IsDeep(int vertex) const { return Vertices[vertex].Y > 0; }
    bool IsWet(const Triangle& triangle) const;
    void ShapeShores();

    LandShape Plan;
    std::vector<Vec3> Vertices; // row after row along z
};

} // namespace sample
