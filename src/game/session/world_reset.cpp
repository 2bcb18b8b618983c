/*
 * Rebuilds the actors, items and moving projects of a running level, so that a newcomer's machine
 * and the others go on from the same state. ResynchroniseWorld first clears short-lived projects,
 * events and the synchronised random numbers. Then ResetALL recreates the actors, and the items
 * and remaining projects follow. What an actor has to get back is gathered in Kept before its
 * deletion. Order matters: riders are detached before they are rebuilt, and seated again once all
 * vehicles exist.
 */
#include "game/session/world_reset.h"

#include "base/fatal.h"
#include "game/interface/items.h"
#include "game/session/part_info.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "world/collision.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/random_table.h"
#include "world/views.h"

#include <cstdio>
#include <utility>

namespace {

// What outlasts a player's deletion, besides its NewPlayerInfo. The records keep their addresses.
struct Kept {
    Player* Actor = nullptr;
    Player* Vehicle = nullptr;
    std::vector<PartInfo> Parts;
    std::vector<int> Items; // data indices
};

std::vector<Kept> Keep(const std::vector<Player*>& table, const char* strayRider) {
    std::vector<Kept> all;
    for (Player* player : table) {
        Kept& kept = all.emplace_back(player, VehicleOf(*player), QuantisePlayerParts(*player));
        // The vehicle has to be in NotUsedPlayersTable, because ResetALL rebuilds vehicles from
        // there before it seats the rider again through the kept pointer.
        if (IsRiding(*player) && (!kept.Vehicle || NotUsedIndexOf(*kept.Vehicle) < 0)) FatalError("%s", strayRider);
        // The data index is kept instead of the project: ResetALL looks up the name by it and
        // gives the recreated actor a new item.
        for (const Project* item : HeldItems(*player)) kept.Items.push_back(item->Dataindex);
    }
    return all;
}

void Release(const Kept& kept) {
    if (kept.Vehicle) DettachPlayers(*kept.Vehicle, *kept.Actor);
}

void Rebuild(Player& player, NewPlayerInfo info) {
    // ReattachRiders takes this value for an actor without a seat. ResetALL puts the riders back
    // itself, from the kept pointers.
    info.MotherCounter = kNoCounter;
    RecreatePlayer(player, info);
}

void AlignShadows() {
    for (Project* project : Pro) {
        if (!project->Shadow) continue;
        project->Shadow->Position.R = project->Position.R;
        CopyAxes(*project->Shadow, *project);
    }
}

void ResetALL() {
    AlignShadows();
    // Checked before the first deletion, while nothing has been taken apart yet.
    for (const Player* player : PlayersTable) {
        if (player->Hand == kNoProject) FatalError("no hand in ResetAll");
    }
    const std::vector<Kept> humans = Keep(PlayersTable, "ResetALL() nNotUsedPlayers not found");
    const std::vector<Kept> others = Keep(NotUsedPlayersTable, "ResetALL() nNotUsedPlayers not found 2");

    for (const Kept& kept : humans) {
        const NewPlayerInfo info = PackNewPlayerInfo(*kept.Actor);
        Release(kept);
        Rebuild(*kept.Actor, info);
    }
    // All are detached before the first is rebuilt. A mounted gun may come before or after its
    // vehicle in the table, and neither should be recreated while it is bound to the other.
    for (const Kept& kept : others) Release(kept);
    for (const Kept& kept : others) Rebuild(*kept.Actor, PackNewPlayerInfo(*kept.Actor));

    for (const Kept& kept : others) {
        if (kept.Vehicle) AttachPlayers(*kept.Vehicle, *kept.Actor);
    }
    // A rider boards with its items in hand, since boarding is what puts the one in use out of sight.
    for (const Kept& kept : humans) {
        // The parts of a rider are left out, since boarding gives them the axes of the seat and
        // puts the body in its place.
        if (!kept.Vehicle) ReapplyPlayerParts(*kept.Actor, kept.Parts);
        for (const int item : kept.Items) AddPlayerItem(*kept.Actor, GetProject(GetDataIndexName(item)));
        if (kept.Vehicle) ForceChangeVehicle(*kept.Actor, kept.Vehicle, Boarding::Restored);
    }
    // Done after the attaching and boarding, so that the kept state of the parts has the last word
    // over what binding does to them.
    for (const Kept& kept : others) ReapplyPlayerParts(*kept.Actor, kept.Parts);
    RelinkVehicleLandFaces();
}

void ForgetMotion(Project& project) {
    project.BoxValid = false;
    project.BoxMin = project.BoxMax = {};
    if (project.CollisionObject) {
        for (Vertex* vertex : project.CollisionObject->Vertices) vertex->P = {};
    }
    ClearForcesAndContacts(project);
    // R and P become equal, so no step is left over from the time before the rebuild.
    project.WorldPosition = {project.Position.R, project.Position.R};
    SetFlags(project, ProjectFlag::PositionChanged);
}

void FreeMortalProjects() {
    for (int i = 0; i < PMax(); ++i) {
        if (Pro[i]->BirthTick != kImmortal) FreeProject(Pro[i]);
    }
}

// What moves by itself and belongs to nobody was not sent to the newcomer.
void ResetAllProjects() {
    // Runs a second time, because actors and items have been deleted and created since the first.
    FreeMortalProjects();
    for (int i = 1; i < PMax(); ++i) {
        Project& project = *Pro[i];
        if (!project.IsActive()) continue;
        if (project.Flags.Has(ProjectFlag::WorldItem) || project.Owner || !project.Flags.Has(kSimulated)) {
            ForgetMotion(project);
        } else if (!IsLandOrSky(project)) {
            FreeProject(project);
        }
    }
    for (int i = 1; i < PMax(); ++i) {
        Project& project = *Pro[i];
        UpdateProjectFlags(project);
        // Checked after both passes of freeing. A shot that is still there would be carried into a
        // state that is meant to be alike everywhere, so it ends the game.
        if (project.IsActive() && project.ShotKind.Any()) {
            FreeProject(project);
            FatalError("Projectiles or explosion not killed by ResetAllProjects");
        }
    }
}

} // namespace

void ResynchroniseWorld() {
    // Nothing that is deleted here is to be reborn.
    const bool respawnMode = std::exchange(RespawnMode, false);
    ResetViewHistory();
    FreeMortalProjects();
    std::fflush(stdout);
    BuildCollisionGrid();
    DeleteAllEvents();
    ResetSyncRandom();

    ResetALL();
    RecreateAllItems();
    ResetAllProjects();
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        // Set to the same tick for everyone in the list, whatever each machine held before. A
        // human player's use button therefore has to wait a second after a rebuild.
        player->KeysIgnoredUntil = player->LastShot = gPacketCounter;
    }
    WorldChanged = false;
    RespawnMode = respawnMode;
}
