// Starting the lobby process, and letting it go.
#include "game/session/lobby_link.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/restart.h"
#include "host/shared_input.h"

#include <algorithm>
#include <cstdio>

LobbyLink Lobby;

namespace {

using Address = std::array<uint8_t, 6>;

host::Pipe OpenLobbyPipe() {
    constexpr int kPipeSize = 65536;
    const std::optional<host::Pipe> pipe = host::OpenPipe(kPipeSize);
    if (!pipe) FatalError("Error opening pipe!");
    return *pipe;
}

// Runs when the process and both pipes exist: the handle is duplicated for that process, and its
// number travels through the pipe.
void SendGameHandleToLobby() {
    const std::optional<uint32_t> handle = host::DuplicateOwnHandle(Lobby.Process);
    if (!handle) FatalError("StartLobby() can't duplicate handle");
    std::printf("Send game.exe handle to lobby: %u\n", *handle);
    ByteWriter out;
    out.U32(*handle);
    DP_SendMessage(kHostIndex, DP_GAMEHANDLE, out.Data());
}

// The pipes come first because their ends go to the lobby as numbers on its command line.
void StartLobby(int mode, const Address& address, int team, int gameMode, int level, const std::string& name) {
    Lobby.ToGame = OpenLobbyPipe();
    Lobby.ToLobby = OpenLobbyPipe();
    if (!host::ShareInputWithChildren(true)) FatalError("StartLobby() can't share the input");

    // Fifteen numbers, then the name. It stands last, so that spaces in it cannot shift the
    // numbers.
    const std::string arguments =
        Format("%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %s", Lobby.ToGame.ReadEnd, Lobby.ToGame.WriteEnd,
               Lobby.ToLobby.ReadEnd, Lobby.ToLobby.WriteEnd, mode, 0, address[0], address[1], address[2], address[3],
               address[4], address[5], team, gameMode, level, name.c_str());
    const std::optional<host::Process> process = host::StartProcess("lobby.exe", {arguments});
    // Switched off before the result is looked at, so that it is off however the start went.
    host::ShareInputWithChildren(false);
    if (!process) FatalError("lobby.exe not found");
    Lobby.Process = *process;
    SendGameHandleToLobby();
}

} // namespace

void StartLobbySession() {
    // Packs two values into one argument: extension 2 and game mode 3 give 128 * 2 + 3 = 259. They
    // can be told apart as long as the mode stays below 128.
    constexpr int kModesPerExtension = 128;
    int mode = kSinglePlayerMode;
    Address address{};
    if (NetModeWord.Has(NetMode::Host | NetMode::Join)) {
        Options.TextDisplay = true;
        mode = NetModeWord.Raw();
        if (NetModeWord.Has(NetMode::AddressFormA)) {
            // The address starts as zeroes, so bytes that this form does not fill are sent as 0.
            std::ranges::copy(PlayInfo.AddressA, address.begin());
        } else {
            address = PlayInfo.AddressB;
        }
        std::printf("Got playername: %s from menu\n", PlayInfo.PlayerName.c_str());
    }
    StartLobby(mode, address, PlayInfo.Team,
               kModesPerExtension * PlayInfo.ModeExtension + static_cast<int>(GameModeByte), PlayInfo.Level,
               GetNetModeBit1() ? PlayInfo.PlayerName : PlayInfo.GameName);
}

// The pipes close before the process is finished, since their closing is what ends the lobby.
void CloseLobbyLink() {
    constexpr double kPatience = 2;
    for (host::Pipe* pipe : {&Lobby.ToGame, &Lobby.ToLobby}) {
        host::ClosePipeEnd(pipe->ReadEnd);
        host::ClosePipeEnd(pipe->WriteEnd);
    }
    host::FinishProcess(Lobby.Process, kPatience);
}
