// What the world asks about actors, whose record it does not know.
#include "world/upcalls.h"

#include "actors/creation.h"
#include "actors/placement.h"
#include "base/text.h"

bool IsVehicleActor(const Player& player) { return IsVehicle(player); }

bool IsOccupiedVehicle(const Player& player) { return player.Flags.HasAll(PlayerFlag::Vehicle | PlayerFlag::Occupied); }

void ClearTouchedObject(Player& player) { player.Flags.Clear(PlayerFlag::OnObject); }

// Takes the first match in enum order when several names share the prefix, ignoring case, and
// gives -1 when there is none.
int FindActorTypeByPrefix(std::string_view prefix) {
    for (int type = 0; type < kActorTypeCount; ++type) {
        if (StartsWithNoCase(GetShipTypeName(static_cast<ActorType>(type)), prefix)) return type;
    }
    return -1;
}

// Expects a real ActorType number, so a -1 from FindActorTypeByPrefix has to be caught before.
void NewWorldVehicle(int type, Face* landFace, Vec3 position) {
    NewVehicle(static_cast<ActorType>(type), landFace, position);
}
