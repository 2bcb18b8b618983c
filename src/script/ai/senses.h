// What a computer player notices: targets, and whether it has a clear shot at them.
#pragma once

#include "script/ai/ai.h"
#include "world/upcalls.h"

// Also true for none and for a player without parts.
inline bool PlayerIsDead(const Player* player) {
    return !player || (IsVehicle(*player) ? player->HitPoints : player->Health) <= 0 || player->nProjects == 0;
}
inline bool IsActiveVehicle(const Player& player) {
    return IsVehicle(player) && player.Flags.Has(PlayerFlag::ComputerDriven | PlayerFlag::Occupied);
}
inline bool IsAeroplane(const Player& player) {
    return player.Type == ActorType::Plane || player.Type == ActorType::Plane2;
}
inline bool IsAntiAircraftGun(const Player& player) {
    return player.Type == ActorType::AaGun3 || player.Type == ActorType::ZeppeGun;
}
inline int SharedTeams(const Player& a, const Player& b) { return a.TeamMask & b.TeamMask; }
inline bool AIHasClearShot(const AI& ai) { return !ai.Player->LineOfFire.Has(LineOfFireBit::NoClearShot); }

// True once in `period` ticks, a power of two, and for different AIs on different ticks.
inline bool IsTurnOf(const AI& ai, int period) {
    return ((gPacketCounter ^ ai.Player->pProjects[0]) & (period - 1)) == 0;
}

// One tick of hearing, looking and growing alert or calm.
void SenseAI(AI& ai);
// Chooses the target and notes the nearest player.
void LookForTarget(AI& ai);
bool TargetInViewRange(AI& ai);
// Whether there is a clear shot at it is not known yet.
void SetTarget(Player& player, Player* target);

// Fires an invisible probe; the player's LineOfFire has the answer once the probe has expired.
void LookForObstacles(Player& player, const Project& weapon, Vec3 offset, Vec3 aimPoint);
