// The state of the session as a whole: whose game this is, whether time runs, and why it has stopped.
#pragma once

// This game's place in PlayersTable; -1 until the lobby names it.
extern int LocalPlayerIndex;
// A network level: the dead, wrecks and items come back. Set by the level's script.
extern bool RespawnMode;
// The next tick with more than one player first rebuilds the world, alike on every machine.
extern bool WorldChanged;

// While it is set, RunTicks only reads the lobby's messages.
extern bool TimeFrozen;
void FreezeTime();
void UnfreezeTime();

enum class SessionStop { None, NoProtocol, GameFull, Silence, LobbyGone, RingFull };
// Nothing ticks once it is set.
extern SessionStop SessionStopCode;
inline bool SessionStopped() { return SessionStopCode != SessionStop::None; }
void SetSessionStop(SessionStop reason);
// What the player is told; empty while the session runs.
const char* SessionStopText();

// Once for each level, when the lobby has been started.
void ResetSession();
// The farewell to the lobby.
void LeaveSession();
