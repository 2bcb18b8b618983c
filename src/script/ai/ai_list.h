// The list of all computer players: finding them and deleting them.
#pragma once

#include "script/ai/ai.h"
#include "world/events.h"

// Newest first.
extern AI* AIList;

// A fresh record at the head of the list. It takes over the player, whose record is in neither table.
AI& NewAI(Player& player);

inline AI* FindAI(const Player& player) { return player.Driver; }
AI* FindAIOfBody(const Project& body);
// The AIs of that name; with a project, the AI of the project's player instead.
std::vector<AI*> GetAIList(std::string_view name, const Project* project = nullptr);

// A timed call whose argument is the AI's address. It is dropped when the AI is deleted first.
void QueueAICall(AI& ai, int tick, TimedFunc routine);

void DeleteAI(AI& ai, bool withPlayer);
// These three are false when no AI has that body.
bool DeletaAI(const Project& body, bool withPlayer);
inline bool RemoveAI(const Project& body) { return DeletaAI(body, false); }
inline bool DeleteAIAndPlayer(const Project& body) { return DeletaAI(body, true); }
// Deletes the player and its AI on that tick, unless they are gone by then. Nothing for a player without an AI.
void QueueDeleteAI(const Player& player, int tick);
// Also runs the due events of one more tick.
void DeleteAllAIs();
bool IsDeletingAllAIs();

// Every change of an AI's nearest player goes through here, so that a deletion finds the AIs that it concerns.
void SetNearestPlayer(AI& ai, Player* player);

// Drops every reference that the AIs hold to a player that is being deleted.
void ForgetPlayer(const Player& player);
