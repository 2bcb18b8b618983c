// The battle that the benchmarks measure: the whole game, on a level where two teams fight without end.
#pragma once

#include "game/flow/menu_state.h"
#include "sample_data/levels/levels.h"
#include "support/play.h"

class Battle {
public:
    // A field holds 200 persons, 40 vehicles and 2,000 pieces of scenery on 8,192 land faces. `fields` is a square
    // number; they lie side by side.
    explicit Battle(int fields, RendererKind renderer = RendererKind::Direct3DHardware);

    // All that is due between two calls of RunTick: the dead are replaced, the sounds updated, and the input queued.
    void PrepareTick();
    void Run(int ticks);

    // How many have been replaced so far.
    int Losses() const { return Replaced; }

private:
    struct Fighter {
        sample::Post Post;
        int TeamMask;
        ::Player* Player = nullptr;
    };

    void Muster(sample::Spot field);
    void Enlist(Fighter& fighter) const;

    const sample::LevelPlan Plan;
    const sample::Terrain Land;
    Play Game;
    std::vector<Fighter> Fighters;
    int Replaced = 0;
};

int CountActiveProjects();
// Of every active project's motion and every actor's health. An optimisation must leave it as it is.
uint64_t BattleDigest();
