// What a level tells the player. Whatever is left out gets a plain default.
#pragma once

#include "game/interface/briefing/entries.h"

#include <vector>

namespace sample {

// A stop of the fly-through.
struct Shot {
    std::string Target; // a placed object or a computer player
    std::string Text;
    CameraStand Stand = {320, 0.5f, -0.35f}; // a yaw of 0 is south of the target, and a negative pitch above it
};

struct MapObject {
    std::string Target;
    const char* Marker; // a word of MapMarkerTable
};

// For ZOLPlayDlg. Its name is unique among all levels, and the second letter of that picks the portrait: "r" is the
// player, "h" headquarters, "3" a farmer, "o" an enemy officer and "g" a guard.
struct SpokenLine {
    std::string Name;
    std::string Text;
    float Pitch = 120; // hertz
};

struct Story {
    std::string Title;
    std::string Orders;                  // wraps by itself; "@" starts a new page
    std::vector<std::string> Objectives; // of up to 28 characters, numbered from 1 for ZOLDoneObjective
    std::vector<Shot> Shots;
    std::vector<MapObject> MapObjects; // besides the vehicles and the flags
    std::vector<SpokenLine> Lines;
};

} // namespace sample
