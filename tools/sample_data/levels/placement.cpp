/*
 * Works out where a level's things stand and writes them as the text of World.DAT. LayOut, Strew,
 * WallAlong and RailsAlong turn short descriptions into placements on the x-z plane; WorldText
 * then takes each height from the terrain. The y axis points down, so heights are negated and a
 * lift is subtracted.
 */
#include "sample_data/levels/placement.h"

#include "base/random.h"
#include "base/text.h"
#include "sample_data/levels/scenery.h"

#include <algorithm>

namespace sample {
namespace {

constexpr float kRoadClearance = 170;
constexpr float kLeastElevation = 16;
// This is the upward part of the ground's unit normal, so 0.88 admits slopes of up to about 28
// degrees.
constexpr float kLeastFlatness = 0.88f;
constexpr int kTriesForEach = 20;

bool IsFreeGround(Spot spot, const Terrain& terrain) {
    const auto holdsSpot = [spot](const Area& area) {
        return Length({spot.X - area.Centre.X, 0, spot.Z - area.Centre.Z}) < area.Radius;
    };
    return std::max(std::fabs(spot.X), std::fabs(spot.Z)) < terrain.HalfSize() &&
           -terrain.Ground(spot).Y > kLeastElevation && -terrain.Normal(spot).Y > kLeastFlatness &&
           terrain.DistanceToRoad(spot) > kRoadClearance && std::ranges::none_of(terrain.Shape().Clearings, holdsSpot);
}

std::string AxisLine(const char* label, Vec3 axis) { return Format("%s: %f %f %f\n", label, axis.X, axis.Y, axis.Z); }

} // namespace

Placement LitLamp(Spot where) { return {"lamppost.1", where, kNorth, kLampHeight}; }

std::vector<Placement> LayOut(const Stash& stash) {
    constexpr float kSpacing = 40;
    std::vector<Placement> row;
    for (const char* item : stash.Items) {
        row.push_back({item, {stash.First.X, stash.First.Z + kSpacing * std::ssize(row)}, kEast, kItemLift});
    }
    return row;
}

std::vector<Placement> Strew(const Grove& grove, const Terrain& terrain) {
    const Spot centre = grove.Where.Centre;
    // The seed comes from the grove itself, so the same plan gives the same trees each time. Level
    // 1's oaks at {1400, -1900} give 9800 - 1900 + 1500 + 45 = 9445.
    RandomGenerator random{static_cast<uint32_t>(ToInt(centre.X * 7 + centre.Z + grove.Where.Radius) + grove.Count)};
    const auto share = [&] { return static_cast<float>(random.Next()) / kRandMax; };

    std::vector<Placement> placements;
    // The tries are limited because an area may have too little free ground: 130 pines get at most
    // 2600, and a grove may end up thinner than its count.
    for (int tries = grove.Count * kTriesForEach; tries > 0 && std::ssize(placements) < grove.Count; --tries) {
        // The square root spreads the spots evenly: a share of 0.25 gives half the radius, and
        // that inner circle is a quarter of the area. Without it they would crowd the centre.
        const float distance = grove.Where.Radius * Sqrt(share());
        const float bearing = 2 * kPi * share();
        const Spot spot{centre.X + distance * Sin(bearing), centre.Z + distance * Cos(bearing)};
        if (IsFreeGround(spot, terrain)) placements.push_back({grove.Type, spot, 2 * kPi * share()});
    }
    return placements;
}

namespace {

// Each piece's length lies along its x axis.
std::vector<Placement> PiecesAlong(const char* type, float length, const std::vector<Spot>& corners) {
    std::vector<Placement> pieces;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from{corners[i - 1].X, 0, corners[i - 1].Z}, to{corners[i].X, 0, corners[i].Z};
        const Vec3 along = UnitOr(to - from);
        // A piece is placed if its middle falls short of the corner, which rounds the run to whole
        // pieces: with a length of 100, a distance of 240 gets two and 260 gets three.
        for (float done = 0; done + length / 2 < Distance(from, to); done += length) {
            const Vec3 middle = from + along * (done + length / 2);
            // The heading brings the piece's x axis into line with the run; due north gives -pi/2,
            // which is west, with north to its right.
            pieces.push_back({type, {middle.X, middle.Z}, Atan2(-along.Z, along.X)});
        }
    }
    return pieces;
}

} // namespace

std::vector<Placement> WallAlong(const std::vector<Spot>& corners) { return PiecesAlong("wall", kWallLength, corners); }
std::vector<Placement> RailsAlong(const std::vector<Spot>& corners) {
    return PiecesAlong("rails", kRailsLength, corners);
}

std::string WorldRecord(std::string_view name, Vec3 position, float heading) {
    std::string spelled(name);
    std::ranges::replace(spelled, '.', '_');
    const Vec3 ahead = Turned(kAxisZ, kAxisY, heading);
    // The file's "Dof" is the axis to the right, and its "Right" the one ahead.
    return Format("Name:%s\nTranslation: %f,%f,%f\n", spelled.c_str(), position.X, position.Y, position.Z) +
           AxisLine("Dof", Cross(kAxisY, ahead)) + AxisLine("Up", kAxisY) + AxisLine("Right", ahead);
}

std::string WorldText(const std::vector<Placement>& placements, const Terrain& terrain) {
    std::string text;
    for (const Placement& placement : placements) {
        text +=
            WorldRecord(placement.Name, terrain.Surface(placement.Where) - kAxisY * placement.Lift, placement.Heading);
    }
    return text;
}

} // namespace sample
