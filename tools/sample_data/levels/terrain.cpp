/*
 * Builds a level's ground once, in the constructor, and answers later questions from the stored
 * vertices. ElevationAt gives each grid point its height: Relief sums plain, rolling, hills, rim
 * and sea, and the clearings then level parts of that. ShapeShores moves vertices near water
 * afterwards, so from then on the vertices, not ElevationAt, say where the ground is. Ground and
 * Faces must split a cell along the same diagonal, or things placed on the land would not touch
 * its faces.
 */
#include "sample_data/levels/terrain.h"

#include "sample_data/kit/picture.h"

#include <algorithm>
#include <set>

namespace sample {
namespace {

constexpr float kSeaDepth = 160;
constexpr float kCoastWidth = 1400;
constexpr float kRimWidth = 1100;
constexpr float kLeastDepth = 10; // so that waves do not lay the bottom bare
constexpr float kClearingRim = 500;
// The rolling is gone on the road's line and back in full from this distance on.
constexpr float kRoadVerge = 500;
constexpr int kRollingCells = 6;
constexpr uint8_t kWaterAlpha = 140;

Vec3 AsPoint(Spot spot) { return {spot.X, 0, spot.Z}; }

// From 0 at a share of 0 to 1 at a share of 1, level at both ends.
float Ease(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    // The clamp makes a place beyond either end measure to that end, not to the line drawn on past
    // it.
    const float share = Dot(point - from, to - from) / LengthSq(to - from);
    return Distance(point, Lerp(from, to, std::clamp(share, 0.0f, 1.0f)));
}

} // namespace

Terrain::Terrain(LandShape shape) : Plan(std::move(shape)) {
    for (int row = 0; row <= Plan.Cells; ++row) {
        for (int column = 0; column <= Plan.Cells; ++column) {
            const Spot spot{column * Plan.CellSize - HalfSize(), row * Plan.CellSize - HalfSize()};
            // This becomes vertex row * (Cells + 1) + column, an order that Triangles and Ground
            // count on. The elevation is negated since y points down.
            Vertices.push_back({spot.X, -ElevationAt(spot), spot.Z});
        }
    }
    ShapeShores();
}

float Terrain::Relief(Spot spot) const {
    const float size = 2 * HalfSize();
    const float rolling = 2 * CloudNoise(spot.X / size + 0.5f, spot.Z / size + 0.5f, kRollingCells, Plan.Seed) - 1;
    // Only the rolling is damped near a road; hills and rim are still added in full. Without roads
    // the distance is the largest float, so nothing is damped.
    float elevation = Plan.Elevation + Plan.Roughness * rolling * Ease(DistanceToRoad(spot) / kRoadVerge);
    for (const Hill& hill : Plan.Hills) {
        elevation += hill.Height * Ease(1 - Distance(AsPoint(spot), AsPoint(hill.Foot.Centre)) / hill.Foot.Radius);
    }
    // With a half size of 5120 the rim starts 4020 from the origin and reaches its full height at
    // 5120, so the corners are all mountain.
    const float intoRim = Length(AsPoint(spot)) + kRimWidth - HalfSize();
    elevation += Plan.RimHeight * (1 + rolling) * Ease(intoRim / kRimWidth);
    if (Plan.CoastRadius == 0) return elevation;
    // The rolling bends the coast out of a plain circle. Where it is 0, land at 50 is still at 50
    // on the coast radius, at -55 after 700 more and at -160 after 1400.
    const float offshore = Length(AsPoint(spot)) + rolling * kCoastWidth / 2 - Plan.CoastRadius;
    return std::lerp(elevation, -kSeaDepth, Ease(offshore / kCoastWidth));
}

float Terrain::ElevationAt(Spot spot) const {
    float elevation = Relief(spot);
    for (const Area& clearing : Plan.Clearings) {
        const float outside = Distance(AsPoint(spot), AsPoint(clearing.Centre)) - clearing.Radius;
        if (outside >= kClearingRim) continue;
        // Inside the radius the share is negative, so Ease gives 0 and the ground takes the
        // centre's height. That height comes from Relief, so it does not depend on other
        // clearings; where two overlap, the later one in the list prevails.
        elevation = std::lerp(Relief(clearing.Centre), elevation, Ease(outside / kClearingRim));
    }
    return elevation;
}

std::vector<Terrain::Triangle> Terrain::Triangles() const {
    std::vector<Triangle> triangles;
    const int side = Plan.Cells + 1;
    for (int row = 0; row < Plan.Cells; ++row) {
        for (int first = row * side; first < row * side + Plan.Cells; ++first) {
            triangles.push_back({first, first + 1, first + side + 1});
            triangles.push_back({first, first + side + 1, first + side});
        }
    }
    return triangles;
}

bool Terrain::IsWet(const Triangle& triangle) const {
    return std::ranges::any_of(triangle, [this](int vertex) { return IsDeep(vertex); });
}

// The game allows three faces at an edge: two of land and one of water. So a shore must have dry land behind it, and
// spits and reefs too thin for that are sunk. What is left of the shore lies exactly at sea level, and so would a dry
// face whose corners all touch water: that is a spit too, a flat tooth of sand.
void Terrain::ShapeShores() {
    const std::vector<Triangle> triangles = Triangles();
    // Sinking a vertex can turn its neighbours into a new spit, so passes repeat until one sinks
    // nothing. They must end, as each unsettled pass makes dry vertices deep and none becomes dry
    // again.
    for (bool settled = false; !settled;) {
        std::vector<bool> byWater(Vertices.size());
        for (const Triangle& triangle : triangles) {
            if (IsWet(triangle))
                for (const int vertex : triangle) byWater[vertex] = true;
        }
        std::vector<bool> byDryLand(Vertices.size());
        std::set<std::pair<int, int>> shoreEdges;
        std::vector<int> sinking;
        for (const Triangle& triangle : triangles) {
            const bool reachesInland = std::ranges::any_of(triangle, [&](int vertex) { return !byWater[vertex]; });
            for (int i = 0; i < 3; ++i) {
                const int from = triangle[i], to = triangle[(i + 1) % 3];
                if (!IsWet(triangle)) {
                    if (reachesInland) byDryLand[from] = true;
                } else if (!IsDeep(from) && !IsDeep(to) && !shoreEdges.insert(std::minmax(from, to)).second) {
                    // A second wet face at this edge means water on both sides, and sinking one
                    // end removes the edge from the shore. The two faces may walk it as 5-6 and
                    // 6-5, which minmax makes one key.
                    sinking.push_back(from);
                }
            }
        }
        for (int vertex = 0; vertex < std::ssize(Vertices); ++vertex) {
            if (!IsDeep(vertex) && !byDryLand[vertex]) sinking.push_back(vertex);
        }
        for (const int vertex : sinking) Vertices[vertex].Y = kLeastDepth;
        settled = sinking.empty();
    }
    for (const Triangle& triangle : triangles) {
        if (!IsWet(triangle)) continue;
        for (const int vertex : triangle) {
            // A depth of 3 becomes 10 and a bank at -8 becomes 0. Neither changes what IsDeep
            // answers, so the order of the faces does not matter.
            Vertices[vertex].Y = IsDeep(vertex) ? std::max(Vertices[vertex].Y, kLeastDepth) : 0;
        }
    }
}

Vec3 Terrain::Ground(Spot spot) const {
    const float x = (spot.X + HalfSize()) / Plan.CellSize, z = (spot.Z + HalfSize()) / Plan.CellSize;
    // Only the cell is clamped, so a place outside the field lies on the extended plane of an edge
    // face.
    const int column = std::clamp(ToInt(x), 0, Plan.Cells - 1), row = std::clamp(ToInt(z), 0, Plan.Cells - 1);
    const auto corner = [&](int dx, int dz) { return Vertices[(row + dz) * (Plan.Cells + 1) + column + dx].Y; };
    const float alongX = x - column, alongZ = z - row;
    const float between = alongX >= alongZ ? corner(1, 0) : corner(0, 1);
    // Walks along one side of the cell and then the other, within one face. With corners 0, -10 at
    // (1, 0) and -30 at (1, 1), the place (0.5, 0.25) gets -5 - 5 = -10.
    const float y = corner(0, 0) + (between - corner(0, 0)) * std::max(alongX, alongZ) +
                    (corner(1, 1) - between) * std::min(alongX, alongZ);
    return {spot.X, y, spot.Z};
}

Vec3 Terrain::Surface(Spot spot) const { return {spot.X, std::min(Ground(spot).Y, 0.0f), spot.Z}; }

Vec3 Terrain::Normal(Spot spot) const {
    // Slopes are taken over a whole cell, half to each side, which softens the step from face to
    // face. In this order the cross product of x and z points to -y, which is up.
    const float step = Plan.CellSize / 2;
    const Vec3 alongX = Ground({spot.X + step, spot.Z}) - Ground({spot.X - step, spot.Z});
    const Vec3 alongZ = Ground({spot.X, spot.Z + step}) - Ground({spot.X, spot.Z - step});
    return UnitOr(Cross(alongX, alongZ));
}

float Terrain::DistanceToRoad(Spot spot) const {
    float nearest = std::numeric_limits<float>::max();
    for (const std::vector<Spot>& road : Plan.Roads) {
        for (size_t i = 1; i < road.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(AsPoint(spot), AsPoint(road[i - 1]), AsPoint(road[i])));
        }
    }
    return nearest;
}

Mesh Terrain::Faces() const {
    Mesh mesh{.Vertices = Vertices};
    std::vector<int> atSeaLevel;
    for (int vertex = 0; vertex < std::ssize(Vertices); ++vertex) {
        atSeaLevel.push_back(IsDeep(vertex) ? mesh.AddVertex(Flat(Vertices[vertex])) : vertex);
    }
    const std::vector<Triangle> triangles = Triangles();
    for (const auto [a, b, c] : triangles) mesh.AddFace({a, b, c}, {});
    for (const auto [a, b, c] : triangles) {
        // ShapeShores has put the dry corners of wet faces at 0, so they serve land and water
        // alike, and only deep corners need a second vertex.
        if (IsWet({a, b, c})) mesh.AddFace({atSeaLevel[a], atSeaLevel[b], atSeaLevel[c]}, {.Alpha = kWaterAlpha});
    }
    return mesh;
}

} // namespace sample
