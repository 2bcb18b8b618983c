// The computer players that a level posts, and the writer of its AI.DAT.
#pragma once

#include "sample_data/kit/script_builder.h"
#include "sample_data/levels/placement.h"
#include "script/ai/ai.h"

namespace sample {

constexpr int kFirstWanted = 100;
// A project whose name ends in kFirstWanted or more then calls "fallen" in the main script, with that number, when it
// dies or is destroyed. `startup` is the rest of the script's function of that name.
void ReportFall(ScriptBuilder& script, const ScriptBuilder::Body& startup);

struct Post {
    std::string Name; // "type.number"
    AIMode Mode = AIMode::Guard;
    std::vector<Spot> Route;
    float Lift = 18;  // of the route above the ground or the water; this much suits a person
    float Radius = 0; // a vehicle's seconds for each segment; any above 0 starts an aeroplane in flight
};

Post Sentry(std::string name, Spot where, float heading);
// A walker cuts corners, the more the sharper they are, so its route wants at least five points.
Post Patrol(std::string name, std::vector<Spot> route);
// A patrol that only comes when a script spawns it.
Post Reserve(std::string name, std::vector<Spot> route);
// A vehicle or a gun that stands and fights, and one that takes so many seconds for each segment of its route.
Post Emplaced(std::string name, Spot where, float heading);
Post Driven(std::string name, std::vector<Spot> route, float seconds);
Post Flown(std::string name, std::vector<Spot> route, float height, float seconds = 1);
// Clockwise around the area, from its north.
std::vector<Spot> Circuit(Area area, int points = 8);

std::string AIText(const std::vector<Post>& posts, const Terrain& terrain);

} // namespace sample
