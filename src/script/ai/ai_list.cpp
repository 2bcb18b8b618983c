/*
 * Keeps the computer players in a doubly linked list, with each player pointing back at its AI
 * through Driver. NewAI links a record in, and DeleteAI takes it out along with its timed calls,
 * its cover and its links to other players. The other ways of deleting an AI end in DeleteAI, so
 * that clean-up stands in one place.
 */
#include "script/ai/ai_list.h"

#include "actors/player_links.h"
#include "base/backlinks.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/session/players.h"
#include "script/ai/cover.h"
#include "script/ai/gunfire.h"
#include "script/ai/senses.h"
#include "script/machine/machine.h"
#include "world/events.h"

#include <cstdio>

AI* AIList = nullptr;

namespace {

bool DeletingAllAIs = false;

// The AIs whose nearest player each player is.
Backlinks<AI, Player> AIsNearTo(&AI::NearestPlayer);

// A vehicle that is mounted on the player, such as a ship's gun.
Player* FindMountedVehicle(const Player& carrier) {
    for (const Project* child : BodyOf(carrier).Children) {
        Player* owner = child->Owner;
        if (owner && owner != &carrier && IsVehicle(*owner) && IsBodyOf(*owner, *child)) return owner;
    }
    return nullptr;
}

// DeletePlayer would take mounted vehicles along, but leave their records and their AIs behind.
void DeleteDrivenPlayer(Player& player) {
    if (IsListed(player)) {
        // Searched anew each time, because a deletion changes the children. DeleteAI comes back to
        // this function for the mounted player, so guns on guns go too.
        while (Player* mounted = FindMountedVehicle(player)) {
            AI* ai = FindAI(*mounted);
            ai ? DeleteAI(*ai, true) : DeletePlayer(mounted, Record::Free);
        }
        // The record is kept here because the line after the block frees it, for listed and
        // unlisted players alike.
        DeletePlayer(&player, Record::Keep);
    }
    FreePlayerRecord(player);
}

void DeleteAICallback(intptr_t ai) { DeleteAI(*reinterpret_cast<AI*>(ai), true); }

} // namespace

AI& NewAI(Player& player) {
    AI* const next = AIList;
    AIList = AllocateOrDie("Could not allocate new AI.", [&] { return new AI{.Player = &player, .Next = next}; });
    if (next) next->Previous = AIList;
    player.Driver = AIList;
    return *AIList;
}

AI* FindAIOfBody(const Project& body) {
    return body.Owner && IsBodyOf(*body.Owner, body) ? FindAI(*body.Owner) : nullptr;
}

// With a project the name is ignored, and the list holds one AI or none.
std::vector<AI*> GetAIList(std::string_view name, const Project* project) {
    return AllocateOrDie(project ? "Could not allocate AIList()." : "Could not allocate GetAIList().", [&] {
        std::vector<AI*> found;
        if (project) {
            if (project->Owner && FindAI(*project->Owner)) found.push_back(FindAI(*project->Owner));
            return found;
        }
        for (AI* ai = AIList; ai; ai = ai->Next) {
            if (EqualsNoCase(ai->Name, name)) found.push_back(ai);
        }
        return found;
    });
}

// The order matters: what is reached through the AI is undone before the delete, and Driver is
// cleared before the player goes.
void DeleteAI(AI& ai, bool withPlayer) {
    (ai.Previous ? ai.Previous->Next : AIList) = ai.Next;
    if (ai.Next) ai.Next->Previous = ai.Previous;
    SetNearestPlayer(ai, nullptr);
    // These calls hold the AI's address as a bare number, which would dangle after the delete.
    DeleteTimedCallsWith(&ai);

    Player& player = *ai.Player;
    // Noted now, since the player's record may be gone by the time this is printed.
    const int body = player.pProjects[0];
    SetCover(ai, kNoProject);
    delete &ai;
    player.Driver = nullptr;
    SetTarget(player, nullptr);
    if (withPlayer) DeleteDrivenPlayer(player);
    std::printf("DeletaAI(%d)\n", body);
    std::fflush(stdout);
}

bool DeletaAI(const Project& body, bool withPlayer) {
    AI* ai = FindAIOfBody(body);
    if (ai) DeleteAI(*ai, withPlayer);
    return ai != nullptr;
}

void QueueAICall(AI& ai, int tick, TimedFunc routine) { AddTimedCall(tick, routine, reinterpret_cast<intptr_t>(&ai)); }

void QueueDeleteAI(const Player& player, int tick) {
    if (AI* ai = FindAI(player)) QueueAICall(*ai, tick, DeleteAICallback);
}

void DeleteAllAIs() {
    // Stops a deletion or an event below from starting the whole sweep again.
    if (DeletingAllAIs) return;
    std::printf("Delete AIs start!\n");
    const ScopedScriptsDisabled noScripts;
    // The loop takes the head each time instead of walking on, since one deletion may take the AIs
    // of mounted guns with it.
    DeletingAllAIs = true;
    while (AIList) DeleteAI(*AIList, true);
    ++gPacketCounter;
    RunEvents();
    DeletingAllAIs = false;
    // The world is about to be built anew, and its project indices will mean other things.
    ForgetCoverObjects();
    std::printf("Delete AIs end!\n");
}

bool IsDeletingAllAIs() { return DeletingAllAIs; }

void SetNearestPlayer(AI& ai, Player* player) { AIsNearTo.Set(ai, player); }

void ForgetPlayer(const Player& player) {
    for (Player* other : PlayersLookingFor(player)) SetTarget(*other, nullptr);
    AIsNearTo.Forget(player);
    ForgetGunfireOf(player);
}
