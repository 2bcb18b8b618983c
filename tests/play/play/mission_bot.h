// Plays a campaign level with nothing but the mouse and the tick's input. It sees the world and knows the level's plan.
#pragma once

#include "game/session/protocol.h"
#include "sample_data/levels/levels.h"

class MissionBot {
public:
    // It drives the level's first vehicle to this objective, numbered from 0; otherwise it walks.
    explicit MissionBot(const sample::LevelPlan& plan, int drivesTo = -1) : Plan(plan), DrivesTo(drivesTo) {}

    // Once for each tick.
    PlayerInput Think();
    bool HasDriven() const { return Driven; }

private:
    PlayerInput Pursue(int objective, const Project& target);
    PlayerInput Drive(const Project& goal);
    PlayerInput Attack(const Project& target);
    PlayerInput Walk(Vec3 goal);
    const Project* NextItem();

    const sample::LevelPlan& Plan;
    int DrivesTo;
    bool Driven = false;
    std::vector<const Project*> Visited; // items that it has stood on
    Vec3 LastPlace;
    int StuckTicks = 0, DetourUntil = 0;
};
