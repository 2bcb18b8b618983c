/*
 * Holds the flags that say whether the session runs, and reports to the host index when time is
 * frozen or released and when a level starts or is left. A stop also freezes time, so the two
 * states go together. ResetSession marks the level as started, and LeaveSession goes by that mark
 * when it decides whether to leave the level before the farewell.
 */
#include "game/session/session.h"

#include "game/flow/saves/teardown.h"
#include "game/session/lobby_link.h"
#include "game/session/players.h"
#include "game/session/teams.h"
#include "host/clock.h"

int LocalPlayerIndex = -1;
bool RespawnMode = false;
bool WorldChanged = false;
bool TimeFrozen = false;
SessionStop SessionStopCode = SessionStop::None;

static bool LevelStarted = false;

static void SetTimeFrozen(bool frozen) {
    // A state that does not change sends no second message.
    if (TimeFrozen == frozen) return;
    TimeFrozen = frozen;
    SwitchOffWatchdog();
    DP_SendMessage(kHostIndex, frozen ? DP_FROZEN : DP_UNFROZEN);
}

static void SendResetSession() { DP_SendMessage(kHostIndex, DP_RESETSESSION); }

void FreezeTime() { SetTimeFrozen(true); }

void UnfreezeTime() { SetTimeFrozen(false); }

void SetSessionStop(SessionStop reason) {
    SessionStopCode = reason;
    // The frame loop needs somebody to look through while it shows the reason. Of a join that broke off, only a part
    // of the players may have arrived.
    if (!LocalPlayer()) {
        while (nPlayers() > 0) DeletePlayer(PlayersTable.back(), Record::Free);
        // AddRedPlayer depends on what is set by now: because of the stop code it runs none of the
        // waiting ticks, and with the host's index it does not try to reattach riders.
        LocalPlayerIndex = kHostIndex;
        AddRedPlayer(kTeamB);
    }
    FreezeTime();
}

const char* SessionStopText() {
    switch (SessionStopCode) {
    case SessionStop::NoProtocol: return "IPX or TCP/IP protocol not found - press escape to go back to menu";
    case SessionStop::GameFull: return "Can't join game, game full - press escape to go back to menu";
    case SessionStop::Silence:
    case SessionStop::LobbyGone:
    case SessionStop::RingFull: return "Lost connection to host - press escape to go back to menu";
    case SessionStop::None: break;
    }
    return "";
}

void ResetSession() {
    PlayersTable.clear();
    Teams = {};
    WorldChanged = true;
    SendResetSession();
    LevelStarted = true;
    RunNextTicksEvents();
}

void LeaveSession() {
    constexpr double kSecondsToLeave = 1;
    if (nPlayers() == 0) return;
    UnfreezeTime();
    if (LevelStarted) {
        // Cleared, so that another call would send the farewell alone.
        LevelStarted = RespawnMode = false;
        DP_SendMessage(kHostIndex, DP_LEAVELEVEL);
        if (nPlayers() > 1) host::Sleep(kSecondsToLeave);
    }
    DP_SendMessage(kHostIndex, DP_FAREWELL);
}
