// The things that a level places, and the writer of its World.DAT.
#pragma once

#include "sample_data/levels/terrain.h"

namespace sample {

// Headings, in radians. North is +z and east is +x.
constexpr float kNorth = 0, kEast = kPi / 2, kSouth = kPi, kWest = -kPi / 2;

struct Placement {
    // A type, with ".extension" where a script must tell it from others; 12 characters of it survive a saved game.
    std::string Name;
    Spot Where;
    float Heading = kNorth;
    float Lift = 0; // above the ground or the water
};

constexpr float kItemLift = 5;

// Items in a row that runs north from the spot, so that a player who walks along it picks them all up.
struct Stash {
    Spot First;
    std::vector<const char*> Items;
};

// Scenery strewn over an area, clear of water, roads, clearings and steep ground.
struct Grove {
    const char* Type;
    Area Where;
    int Count;
};

// A lamp post that shines; a plain "lamppost" does not.
Placement LitLamp(Spot where);
std::vector<Placement> LayOut(const Stash& stash);
std::vector<Placement> Strew(const Grove& grove, const Terrain& terrain);
// Pieces of wall, or of track, from corner to corner.
std::vector<Placement> WallAlong(const std::vector<Spot>& corners);
std::vector<Placement> RailsAlong(const std::vector<Spot>& corners);

std::string WorldRecord(std::string_view name, Vec3 position, float heading);
std::string WorldText(const std::vector<Placement>& placements, const Terrain& terrain);

} // namespace sample
