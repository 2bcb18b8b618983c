// The ring of input records, the permits, and the pace at which the two are turned into ticks.
#include "game/session/tick.h"

#include "base/fatal.h"
#include "game/session/lobby_link.h"
#include "game/session/player_input.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/world_reset.h"
#include "game/session/world_step.h"
#include "host/messages.h"
#include "platform/media/keyboard.h"

int gPacketCounter = 0;
TickHookFunc TickHook = nullptr;

namespace {

constexpr int kRingSize = 512;
// Catching up leaves this many records waiting, so that the next permit finds one.
constexpr int WantedBacklog = 1;

std::array<TickInput, kRingSize> TickRing;
int ReadIndex = 0, WriteIndex = 0;
int TickPermits = 0;
bool CatchUpMode = true;

// With WriteIndex at 3 and ReadIndex at 510, 3 - 510 + 512 gives 5 records. Adding the size keeps
// a wrapped difference from going negative.
int WaitingRecords() { return (WriteIndex - ReadIndex + kRingSize) % kRingSize; }

TickInput TakeRecord() {
    // A copy, because the slot is given back before the tick runs and may be filled again in the
    // meantime.
    const TickInput record = TickRing[ReadIndex];
    ReadIndex = (ReadIndex + 1) % kRingSize;
    return record;
}

// A keyboard read takes in window events, whose handlers may come back here.
void PollKeyboardOnce() {
    static bool reading = false;
    if (reading) return;
    reading = true;
    ReadKeyboard();
    reading = false;
}

void ApplyRecord(const TickInput& record) {
    // A record holds the input of a fixed number of players. If that differs from the number here,
    // this machine is out of step with the lobby.
    if (record.PlayerCount != nPlayers()) FatalError("nPlayers diff");
    constexpr float kAim = kFullAim, kMove = kFullMove;
    for (int i = 0; i < nPlayers(); ++i) {
        const PlayerInput& input = record.Players[i];
        SetPlayerInput(*PlayersTable[i], input.Buttons, input.Pitch / kAim, input.Turn / kAim, input.Side / kMove,
                       input.Forward / kMove);
    }
}

void CatchUp() {
    // Cleared first, so that a request made during the loop still holds for the next RunTicks.
    CatchUpMode = false;
    for (;;) {
        PollKeyboardOnce();
        const int waiting = CountPendingTicks();
        if (waiting == WantedBacklog || SessionStopped()) break;
        if (waiting < WantedBacklog) {
            WaitForLobby();
            // The thread behind the menu comes straight back, unless it has been told to stop.
            if (!host::OnMainThread()) return RequestCatchUp();
        } else if (!RunTick()) {
            break;
        }
    }
    // The loop has run its ticks without counting off permits, so those that came in meanwhile are
    // dropped.
    TickPermits = 0;
}

void RunPermittedTicks() {
    PollKeyboardOnce();
    DispatchLobbyMessages();
    // The number is fixed here: permits that arrive during the loop wait for the next call.
    const int permits = TickPermits;
    if (permits == 0) return WaitForLobby();

    // With 2 permits and 5 records, 3 would be left over, which is more than 2, so the next
    // RunTicks catches up. This call still runs its own permits.
    if (WaitingRecords() - permits > WantedBacklog + 1) RequestCatchUp();
    for (int i = 0; i < permits; ++i) {
        if (WaitingRecords() == 0) return RequestCatchUp();
        PollKeyboardOnce();
        DispatchLobbyMessages();
        RunTick();
        --TickPermits;
    }
}

} // namespace

bool QueueTickInput(const TickInput& input) {
    // Equal indices mean an empty ring. One slot therefore stays free, and the ring is full at 511
    // records.
    if (WaitingRecords() == kRingSize - 1) return false;
    TickRing[WriteIndex] = input;
    WriteIndex = (WriteIndex + 1) % kRingSize;
    return true;
}

void PermitTick() { ++TickPermits; }

void RequestCatchUp() { CatchUpMode = true; }

int CountPendingTicks() {
    DispatchLobbyMessages();
    return WaitingRecords();
}

bool RunTick() {
    if (SessionStopped() || WaitingRecords() == 0) return false;
    const TickInput record = TakeRecord();
    if (nPlayers() > 0) {
        ReleaseFreedPlayers();
        // The rebuild recreates the players, so it has to come before their input is applied.
        if (WorldChanged && nPlayers() > 1) ResynchroniseWorld();
        ApplyRecord(record);
        StepWorld();
    }
    return WaitingRecords() > 0;
}

void RunPendingTicks() {
    // Permits are not counted off here. The test for a stop is needed to end the loop, since
    // RunTick then takes no more records.
    while (WaitingRecords() > 0 && !SessionStopped()) {
        PollKeyboardOnce();
        RunTick();
    }
}

void RunTicks(TickHookFunc hook) {
    if (SessionStopped() || TimeFrozen) {
        DispatchLobbyMessages();
        return WaitForLobby();
    }
    TickHook = hook;
    CatchUpMode ? CatchUp() : RunPermittedTicks();
}
