// What a campaign level asks of the player, and the main script that watches over it.
#pragma once

#include "sample_data/kit/script_builder.h"

namespace sample {

struct LevelPlan;

enum class Goal {
    Defeat, // computer players or fuel tanks, numbered from kFirstWanted
    Fetch,  // an item that is carried
    Reach,  // a placed object, once all earlier objectives are done
};

struct Objective {
    sample::Goal Goal;
    std::vector<std::string> Targets; // only Defeat has more than one
    std::string Text;                 // up to 28 characters
    std::string Praise;               // from headquarters, when it is done
    std::string Reserve;              // a post that comes out when the first target is dealt with
};

// How near counts as having reached an object.
constexpr float kGoalReach = 170;

// The names of the level's spoken lines.
std::string OpeningLineName(const LevelPlan& plan);
std::string PraiseLineName(const LevelPlan& plan, size_t objective);

// Sets the scene, ticks off the objectives, and ends the level as won when none is left.
ScriptBuilder MissionScript(const LevelPlan& plan);

} // namespace sample
