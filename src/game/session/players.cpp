// The player tables and the ordered list.
#include "game/session/players.h"

#include "actors/creation.h"
#include "actors/player_links.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "base/fatal.h"
#include "game/session/session.h"

#include <algorithm>
#include <list>
#include <unordered_map>

std::vector<Player*> PlayersTable;
std::vector<Player*> NotUsedPlayersTable;

namespace {

// Lists keep a record at its address while others come and go, and splicing one into FreedRecords
// does not move it either. The tables and the ordered list can therefore hold plain pointers.
std::list<Player> Records;
std::list<Player> FreedRecords;
// Where each record of Records lies, so that freeing one walks nothing. Only ever looked up, never walked.
std::unordered_map<const Player*, std::list<Player>::iterator> PlaceOfRecord;
Player* OrderedPlayers = nullptr;
Player* OrderedTail = nullptr; // so that appending walks nothing
// Counts additions and removals alike, so an unchanged value means an unchanged list.
uint32_t Listings = 0;

int IndexIn(const std::vector<Player*>& table, const Player& player) {
    const auto found = std::ranges::find(table, &player);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

// Slots that are skipped get blank records too, so that a table never has a hole.
Player& Fetch(std::vector<Player*>& table, int index, const char* failure) {
    if (index < std::ssize(table)) {
        // An unlisted record is given up when its slot is reused. A listed one only loses its
        // slot, because the ordered list still runs through it.
        if (!IsListed(*table[index])) FreePlayerRecord(*table[index]);
        table[index] = &NewPlayerRecord();
    }
    while (index >= std::ssize(table)) AllocateOrDie(failure, [&] { table.push_back(&NewPlayerRecord()); });
    return *table[index];
}

} // namespace

int HumanPlayerIndex(const Player& player) { return IndexIn(PlayersTable, player); }

int NotUsedIndexOf(const Player& player) { return IndexIn(NotUsedPlayersTable, player); }

Player* LocalPlayer() {
    return LocalPlayerIndex >= 0 && LocalPlayerIndex < nPlayers() ? PlayersTable[LocalPlayerIndex] : nullptr;
}

// The result can also be null for a rider, when the mother project has no owner.
Player* VehicleOf(const Player& rider) { return IsRiding(rider) ? BodyOf(rider).Mother->Owner : nullptr; }

Player& NewPlayerRecord() {
    Player& player = AllocateOrDie("out of mem, fetch players", []() -> Player& {
        Records.emplace_back();
        PlaceOfRecord[&Records.back()] = std::prev(Records.end());
        return Records.back();
    });
    // A record that points to itself is unlisted. Null cannot say that, because the last player of
    // the list has a null Next.
    player.Next = &player;
    return player;
}

void FreePlayerRecord(Player& player) {
    const auto found = PlaceOfRecord.find(&player);
    // A record that is already freed, or was not made by NewPlayerRecord, is left alone, so
    // freeing twice does no harm.
    if (found == PlaceOfRecord.end()) return;
    FreedRecords.splice(FreedRecords.end(), Records, found->second);
    PlaceOfRecord.erase(found);
}

void ReleaseFreedPlayers() {
    // The links of all freed records are dropped before the first record is destroyed.
    for (Player& player : FreedRecords) DropPlayerLinks(player);
    FreedRecords.clear();
}

Player& FetchPlayer(int index) { return Fetch(PlayersTable, index, "out of mem, fetch players"); }

Player& FetchNotUsedPlayer(int index) { return Fetch(NotUsedPlayersTable, index, "out of mem, fetch notused"); }

void AddNotUsedPlayer(Player& player) {
    AllocateOrDie("out of mem, fetch notused", [&] { NotUsedPlayersTable.push_back(&player); });
    StopEngineSoundOfPlayer(player);
}

Player* GetOrderedPlayers() { return OrderedPlayers; }

void AddOrderPlayer(Player* player) {
    if (!player) FatalError("AddOrderPlayer InPlayer == NULL");
    if (IsListed(*player)) FatalError("AddOrderPlayer() already ordered");
    // Counters run from 0 without gaps, so the newcomer gets one more than the tail.
    // RemoveOrderPlayer renumbers to keep it so.
    player->Counter = OrderedTail ? OrderedTail->Counter + 1 : 0;
    (OrderedTail ? OrderedTail->Next : OrderedPlayers) = player;
    OrderedTail = player;
    player->Next = nullptr;
    ++Listings;
}

// Taking B out of A, B, C leaves A with 0 and gives C 1 instead of 2. Counters are thus places in
// the list and no lasting names for a player.
void RemoveOrderPlayer(Player& player) {
    if (!IsListed(player)) return;
    if (!OrderedPlayers) FatalError("RemoveOrderPlayer failed A!");
    // One pass numbers the players before it on the way, and those after it once it is out.
    Player* previous = nullptr;
    int counter = 0;
    for (Player* listed = OrderedPlayers; listed != &player; listed = listed->Next) {
        // The player claims to be listed, yet the walk has reached the end without meeting it.
        if (!listed) FatalError("RemoveorderPlayer");
        listed->Counter = counter++;
        previous = listed;
    }
    (previous ? previous->Next : OrderedPlayers) = player.Next;
    // When the last player goes, its predecessor becomes the tail, or null if the list is now
    // empty.
    if (OrderedTail == &player) OrderedTail = previous;
    // This has to follow the relinking above, which still needs the old Next.
    player.Next = &player;
    ++Listings;
    for (Player* listed = previous ? previous->Next : OrderedPlayers; listed; listed = listed->Next) {
        listed->Counter = counter++;
    }
}

uint32_t ListingCount() { return Listings; }

Player* FindPlayerByCounter(int counter) {
    Player* player = OrderedPlayers;
    while (player && player->Counter != counter) player = player->Next;
    return player;
}

void CreatePlayer(Player& player, ActorType type, Vec3 position) {
    CreateShip(player, type, position);
    ApplyTypeAIInfo(type, player);
    // The starting hit points become the maximum, once the type's settings have been applied.
    player.MaxHitPoints = player.HitPoints;
    player.Counter = player.MotherCounter = kNoCounter;
    // AddOrderPlayer stops the game for a listed record, so the record is marked unlisted first.
    // It must really have left the list by then, or the links through it would break.
    player.Next = &player;
    AddOrderPlayer(&player);
}
