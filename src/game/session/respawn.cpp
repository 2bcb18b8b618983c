/*
 * Brings players back who have died or dropped out of the world, and parks or removes vehicles
 * that nobody uses. UpdateRespawns does nothing outside respawn mode. Within it, idle vehicles
 * come first, then the human players, and last the rebirths that are due. KeysIgnoredUntil serves
 * as a vehicle's time of last use, and the Health of a dead player as its timer.
 */
#include "game/session/respawn.h"

#include "game/flow/display.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "world/views.h"

namespace {

bool IsIdle(const Player& vehicle) {
    constexpr double kIdleSeconds = 120;
    const int lastUse = vehicle.KeysIgnoredUntil;
    return vehicle.HitPoints > 0 && vehicle.nProjects > 0 && !IsRiding(vehicle) &&
           !vehicle.Flags.Has(PlayerFlag::Suspended | PlayerFlag::Occupied) && lastUse > 0 &&
           (gPacketCounter - lastUse) / kTicksPerSecond > kIdleSeconds;
}

// One that was left far from its place is deleted, and so comes back there.
void RetireIdleVehicles() {
    constexpr float kFarFromHome = 2000;
    for (int i = 0; i < nNotUsedPlayers(); ++i) {
        Player& vehicle = *NotUsedPlayersTable[i];
        if (!IsIdle(vehicle)) continue;
        if (DistanceSq(BodyOf(vehicle).Position.R, vehicle.StartPosition) > Square(kFarFromHome)) {
            DeletePlayer(&vehicle, Record::Free);
            // The deletion shortens the table, so the same place is looked at again.
            --i;
        } else {
            // Zero makes IsIdle false, so a parked vehicle is left alone until it has been used
            // again.
            vehicle.KeysIgnoredUntil = 0;
            SuspendPlayer(vehicle);
        }
    }
}

// Nothing honest is that fast: the player has fallen through the world.
bool HasJumped(const Player& player) {
    constexpr float kLongestStep = 300;
    const Project& body = BodyOf(player);
    return !body.Mother && DistanceSq(body.WorldPosition.R, body.WorldPosition.P) > Square(kLongestStep);
}

// A dead player's health goes on falling, and so counts the ticks since its death.
bool HasLainLongEnough(Player& player) {
    constexpr double kTicksDead = 2 * kTicksPerSecond;
    // Each call takes off a point, so this may run just once a tick for a dead player. A health
    // that is already well below zero shortens the wait.
    const bool over = --player.Health <= -kTicksDead;
    if (IsLocalPlayer(player)) over ? SetViewNormal() : SetViewOrbit();
    return over;
}

void Respawn(Player& player) {
    if (IsRiding(player)) LeaveVehicle(player);
    const ActorType type = player.Type;
    const uint8_t team = player.Team;
    const Vec3 place = GetSpawnPoint(team);
    // Record::Keep leaves the player its place in PlayersTable, which UpdateRespawns is walking
    // through. Type and team were copied beforehand, because the player is made anew.
    DeletePlayer(&player, Record::Keep);
    CreatePlayer(player, type, place);
    GiveStartItems(player);
    player.Team = team;
    if (IsLocalPlayer(player)) MoveCameraToLocalPlayer();
}

} // namespace

void UpdateRespawns() {
    static bool running = false;
    if (!RespawnMode || running) return;
    running = true;
    RetireIdleVehicles();
    for (Player* player : PlayersTable) {
        const bool jumped = HasJumped(*player);
        if ((player->Health <= 0 && HasLainLongEnough(*player)) || jumped) Respawn(*player);
    }
    ProcessDueRebirths();
    running = false;
}
