/*
 * Frees the projects and players of a level, and starts fires and steady lights again in a filled
 * one. Freeing goes together with the event queue: old events are dropped first, and those queued
 * meanwhile for the next tick are run at the end.
 */
#include "game/flow/saves/teardown.h"

#include "actors/effects/fire.h"
#include "game/session/players.h"
#include "script/ai/ai_list.h"
#include "world/events.h"
#include "world/landscape.h"
#include "world/lighting.h"

#include <algorithm>

namespace {

bool IsSteadyLight(const Project& project) {
    return project.Flags.Has(ProjectFlag::LightOn) && !project.Flags.Has(ProjectFlag::Moving | ProjectFlag::Flickers);
}

// From darkness, so that no light is burnt in twice.
void RelightProjects() {
    for (Project* project : Pro) std::ranges::fill(project->PreLitInt, Rgb{});
    for (Project* project : Pro) {
        if (!IsSteadyLight(*project)) continue;
        project->Flags.Clear(ProjectFlag::LightOn);
        LightProjectsAround(*project);
    }
}

} // namespace

void FreeAllUsedProjects() {
    DeleteAllEvents();
    for (int i = 1; i < PMax(); ++i) {
        Project& project = *Pro[i];
        if (!IsLandOrSky(project) && (!project.Owner || project.BirthTick != kImmortal)) FreeProject(project);
    }
    RunNextTicksEvents();
}

void DeleteAllPlayers() {
    DeleteAllAIs();
    for (std::vector<Player*>* table : {&PlayersTable, &NotUsedPlayersTable}) {
        // Cleared in both tables before the first deletion, so that none of these callbacks runs
        // while the rest are being deleted.
        for (Player* player : *table) player->DeleteFunc = nullptr;
    }
    // Ends because DeletePlayer takes the player out of its table.
    for (std::vector<Player*>* table : {&PlayersTable, &NotUsedPlayersTable}) {
        while (!table->empty()) DeletePlayer(table->back(), Record::Free);
    }
}

bool IsOnFire(const Project& project) {
    // The effect flags outlast a project's life, but the fire's light does not.
    return project.EffectFlags.Has(EffectFlag::Burning) && project.Flags.Has(ProjectFlag::LightOn);
}

void ReattachProjects() {
    for (int i = 0; i < PMax(); ++i) {
        // Fires come before RelightProjects, which clears LightOn on steady lights, while IsOnFire
        // needs it set.
        if (IsOnFire(*Pro[i])) EmitFireSmoke(*Pro[i]);
    }
    RelightProjects();
}

void RunNextTicksEvents() {
    ++gPacketCounter;
    RunEvents();
}
