// The lobby of a game that joins another: it passes on what the host sends, and sends the host its player's input.
#pragma once

#include "lobby/game_link.h"
#include "lobby/network.h"

// Returns why the connection has ended; none when the game went first.
std::optional<Farewell> RunGuestLobby(const Arguments& arguments, GameLink& game, Network& network);
