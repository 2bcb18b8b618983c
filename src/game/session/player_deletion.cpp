// Taking a player out of the world, and out of everything that remembers it.
#include "game/session/players.h"

#include "actors/creation.h"
#include "actors/player_links.h"
#include "base/fatal.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "script/ai/ai_list.h"
#include "world/events.h"

#include <cstdio>

namespace {

void Dismount(Player& player) {
    if (!IsRiding(player)) return;
    Player* vehicle = VehicleOf(player);
    if (!vehicle) FatalError("DeletePlayer Mother->Player == NULL");
    IsVehicle(player) ? DettachPlayers(*vehicle, player) : LeaveVehicle(player);
}

void RemoveRiders(const Project& seat, Record record) {
    while (Player* rider = FirstRiderOf(seat)) {
        const size_t children = seat.Children.size();
        IsVehicle(*rider) ? DeletePlayer(rider, record) : LeaveVehicle(*rider);
        if (seat.Children.size() >= children) FatalError("DeletePlayer fails");
    }
}

void RemoveFromTables(Player& player) {
    if (const int human = HumanIndexOf(player); human >= 0) {
        PlayersTable.erase(PlayersTable.begin() + human);
        RemoveStatusRow(human);
        FreePlayerRecord(player);
    } else if (const int other = NotUsedIndexOf(player); other >= 0) {
        NotUsedPlayersTable.erase(NotUsedPlayersTable.begin() + other);
        if (RespawnMode && player.DeleteFunc) player.DeleteFunc(player);
        FreePlayerRecord(player);
    }
}

} // namespace

void ClearProjectOwners(const Player& player) { DisownProjects(&player); }

void DeletePlayer(Player* player, Record record) {
    std::fflush(stdout);
    if (!player) FatalError("DeletePlayer: pPlayer == NULL");
    DeleteTimedCallsWith(player);
    ForgetPlayer(*player);
    Dismount(*player);
    // Unlisted ones too: a parked vehicle that kept the pointer would hand its wreck to a freed record.
    for (Player* other : PlayersAttackedBy(*player)) SetLastAttacker(*other, nullptr);
    // A wreck has given its parts away.
    if (player->nProjects > 0) RemoveRiders(BodyOf(*player), record);

    RemoveOrderPlayer(*player);
    UnbindPlayer(*player);
    ClearProjectOwners(*player);
    player->nProjects = 0;
    player->Hand = kNoProject;
    if (record == Record::Free) RemoveFromTables(*player);
}

void DeleteWrecks() {
    for (int i = 0; i < nNotUsedPlayers();) {
        Player* player = NotUsedPlayersTable[i];
        if (IsVehicle(*player) && (player->HitPoints <= 0 || !IsListed(*player))) {
            DeletePlayer(player, Record::Free);
            i = 0; // whatever was mounted on it has gone too
        } else {
            ++i;
        }
    }
}
