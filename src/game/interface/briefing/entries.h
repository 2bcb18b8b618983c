// The level's points of interest: the shots of the briefing and the objects marked on the mission map.
#pragma once

#include "world/project.h"

#include <span>
#include <string>
#include <string_view>

// Where a camera stands, seen from what it looks at.
struct CameraStand {
    float Distance = 0;
    float Yaw = 0, Pitch = 0; // radians
};
Vec3 OffsetOf(const CameraStand& stand);

constexpr int kBriefingShot = 0;

struct BriefingEntry {
    std::string Text; // the name of its dialogue line
    std::string Name; // of its project
    CameraStand Stand;
    int Kind = kBriefingShot; // else a kind of map marker
};

// In the order of their adding.
std::span<const BriefingEntry> BriefingEntries();

// An entry that is already listed is not added again.
void AddBriefing(std::string_view text, std::string_view name, CameraStand stand, int kind);
void FreeBriefings();
// Replaces the list by the level's brief.dat.
void LoadBriefingFile();
// Adds the level's mobjs.dat.
void AddDefaultMapObjects();

// The active world object or computer player of that name, or none.
Project* FindBriefingTarget(std::string_view name);
