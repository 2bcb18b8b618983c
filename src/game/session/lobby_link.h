// The game's end of the link to its lobby process, which paces every level, in single player too.
#pragma once

#include "game/session/protocol.h"
#include "game/session/tick.h"
#include "host/pipes.h"
#include "host/process.h"

struct LobbyLink {
    host::Pipe ToGame, ToLobby; // the game holds all four ends until it shuts down
    host::Process Process;
};
extern LobbyLink Lobby;

// Starts the lobby with what the menu has chosen.
void StartLobbySession();
// Closes the pipes, at which the lobby ends. Does nothing when there is no lobby.
void CloseLobbyLink();

// `to` is a player's index. Does nothing when there is no lobby.
void DP_SendMessage(int to, MessageId id, ByteSpan payload = {});
// Handles the messages that are waiting.
void DispatchLobbyMessages();
// Gives the processor away for a moment, or until the lobby says something.
void WaitForLobby();
// Until the next message arrives.
void SwitchOffWatchdog();

// Both also return when the session stops.
void WaitForVehicles();
void WaitForLocalPlayer(TickHookFunc hook);
