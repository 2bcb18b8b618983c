// Plays this machine's player through the keys and the mouse, as a person would.
#pragma once

#include "actors/player.h"
#include "base/random.h"

class Bot {
public:
    // Those with odd numbers prefer to drive.
    explicit Bot(int number) : Drives(number % 2 == 1), Dice{static_cast<uint32_t>(number)} {}

    // Once for each tick.
    void Think();

private:
    const Project* ChooseGoal(const Player& self) const;

    bool Drives;
    RandomGenerator Dice;
    int Ticks = 0;
    bool Sidestepping = false;
};
