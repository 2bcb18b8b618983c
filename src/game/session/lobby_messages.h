// What the game does with each message from the lobby.
#pragma once

#include "game/session/protocol.h"

// The lobby has let the level's vehicles be created.
extern bool VehiclesReady;

void HandleLobbyMessage(const Message& message);
