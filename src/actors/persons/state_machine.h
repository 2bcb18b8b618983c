// Runs a person's animation states from the table in its StateMachine.
#pragma once

#include "actors/persons/states.h"
#include "actors/player.h"

// Starts the channel's current state from its first frame.
void InitAnim(const Player& player, AnimChannel& channel);
// Makes the state current and starts it, whatever the channel was doing.
void StartState(const Player& player, AnimChannel& channel, int state);
// Puts both halves of the player character into the state, with no previous one to return to.
void RestartBothChannels(Player& player, int state);
// One tick of one channel: poses the model and moves on to another state when it is time to.
void StepAnim(Player& player, Project& model, AnimChannel& channel);

// Force a hit, a death, burning or choking on a computer-driven person and on the player character.
void SetState(Player& player, int state);
void SetRedState(Player& player, int state);

inline void SetGassedState(Player& player) { SetState(player, kChoking); }
inline void StartChoking(Player& player) { SetRedState(player, kChoking); }
inline bool IsInState51(const Player& player) { return player.Lower.CurState == kHitLowerLeft; }
