// The records of all actors: the table of humans, the table of those without input, and the one list in whose order
// their control routines run.
#pragma once

#include "actors/player.h"
#include "world/upcalls.h"

#include <vector>

// In the order of a tick's input.
extern std::vector<Player*> PlayersTable;
// Vehicles and computer players.
extern std::vector<Player*> NotUsedPlayersTable;
inline int nPlayers() { return static_cast<int>(PlayersTable.size()); }
inline int nNotUsedPlayers() { return static_cast<int>(NotUsedPlayersTable.size()); }

// The player's place in that table, or -1.
inline int HumanIndexOf(const Player& player) { return HumanPlayerIndex(player); }
int NotUsedIndexOf(const Player& player);
inline bool IsLocalPlayer(const Player& player) { return &player == LocalPlayer(); }
inline bool IsRiding(const Player& player) { return player.nProjects > 0 && BodyOf(player).Mother; }
// The owner of its body's mother; none when it rides nothing.
Player* VehicleOf(const Player& rider);

// A blank record in that slot; the table grows to hold it.
Player& FetchPlayer(int index);
Player& FetchNotUsedPlayer(int index);
// A blank record in neither table, and its end. DeletePlayer leaves such a record to its maker.
Player& NewPlayerRecord();
void FreePlayerRecord(Player& player);
// Freed records stay readable, and unlisted, until this runs at the start of the next tick.
void ReleaseFreedPlayers();
// Appends the record to NotUsedPlayersTable and stops its engine sound.
void AddNotUsedPlayer(Player& player);

// The first of the ordered list; the others follow through Next.
Player* GetOrderedPlayers();
void AddOrderPlayer(Player* player);
// Does nothing for a player that is not listed.
void RemoveOrderPlayer(Player& player);
inline bool IsListed(const Player& player) { return player.Next != &player; }
// Grows whenever a player joins or leaves the ordered list.
uint32_t ListingCount();
Player* FindPlayerByCounter(int counter);

// `visit` may delete any player; when it deletes the next one, the walk starts again at the head, so that some are
// visited twice.
template <typename Visit>
void ForEachOrderedPlayer(Visit&& visit) {
    for (Player* player = GetOrderedPlayers(); player;) {
        Player* next = player->Next;
        if (next == player) {
            next = GetOrderedPlayers();
        } else {
            visit(*player);
        }
        player = next;
    }
}

// Builds an actor of the type in the record and lists it.
void CreatePlayer(Player& player, ActorType type, Vec3 position);

enum class Record {
    Keep, // in its slot, to be created anew
    Free, // and close the gap in its table
};
// Its riders get out, and the vehicles mounted on it go with it.
void DeletePlayer(Player* player, Record record);
void ClearProjectOwners(const Player& player);
// A wreck stays in the tables until the tick after its end. A join cannot wait for that.
void DeleteWrecks();
