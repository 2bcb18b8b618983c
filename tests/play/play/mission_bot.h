// Plays a campaign level with nothing but the mouse and the tick's input. It sees the world and knows the level's plan.
#pragma once

#include "game/session/protocol.h"
#include "sample_data/levels/levels.h"

// True when the hero already looks at the point, give or take the angle; otherwise it moves the mouse that way, by at
// most that many radians.
bool LookAt(Vec3 point, float tolerance, float mostTurn = 1);

struct Aim {
    float MostTurn = 1; // radians a tick
    float Miss = 2.5f;  // units beside the target that are near enough to fire
};
// With the best weapon for it, once it is drawn; fires when the aim and the weapon are ready.
PlayerInput Shoot(const Project& target, Aim aim = {});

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
