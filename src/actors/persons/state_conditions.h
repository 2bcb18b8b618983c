// How a person's controls lead from one animation state to the next.
#pragma once

#include "actors/persons/states.h"
#include "actors/player.h"

enum class Driver { Computer, Human };

// Gives the table's states their condition lists.
void InitCharacterStates(StateTable& table, Driver driver);

bool CheckPlayer(const Player& player, Check check);
// The state that the controls ask of the channel; kNoState to stay.
int WantedState(const Player& player, const AnimChannel& channel);
