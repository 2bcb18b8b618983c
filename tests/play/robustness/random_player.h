// Plays a level without a plan. Dice alone would never leave the first field, so it is also carried to the level's
// actors and items now and then, and kept in weapons.
#pragma once

#include "base/random.h"
#include "support/play.h"

class RandomPlayer {
public:
    RandomPlayer(Play& game, uint32_t seed) : Game(game), Dice{seed} {}

    // One tick, and whatever follows from it: a level that has ended starts again in place.
    void Step();

    struct Tally {
        int Frames = 0, Deaths = 0, Restarts = 0, Loads = 0, TicksRiding = 0;
    };
    const Tally& Done() const { return Count; }

private:
    bool OneIn(int chances) { return Dice.Next() % chances == 0; }
    int8_t Axis(int most) { return static_cast<int8_t>(Dice.Next() % (2 * most + 1) - most); }

    void ChooseInput();
    void LookAround() const;
    void Arm();
    void VisitSomething();
    void SaveAndLoad();
    void Interfere();
    PassResult Draw();
    void Restart();

    Play& Game;
    RandomGenerator Dice;
    PlayerInput Input;
    int InputTicksLeft = 0;
    int TicksToVisit = 0;
    bool WasAlive = true;
    Tally Count;
};
