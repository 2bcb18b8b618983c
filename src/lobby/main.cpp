// The lobby program. The game starts it for every level; it paces the game and links it to other machines.
#include "lobby/guest_lobby.h"
#include "lobby/host_lobby.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A game reads nothing more from a lobby that has ended, so this one stays until the game goes.
int EndSession(GameLink& game, MessageId reason) {
    game.Send(PackMessage({.Id = reason}));
    while (!game.IsGone()) {
        if (!game.Receive()) game.Wait(1);
    }
    return EXIT_SUCCESS;
}

// The game notices that its lobby has ended, and tells the player that the connection is lost.
int GiveUp(const char* reason) {
    std::printf("lobby: no connection: %s\n", reason);
    return EXIT_FAILURE;
}

int Host(const Arguments& arguments, GameLink& game, Network* network) {
    HostLobby(arguments, game, network).Run();
    return EXIT_SUCCESS;
}

int Join(const Arguments& arguments, GameLink& game, Network& network) {
    const std::optional<Farewell> reason = RunGuestLobby(arguments, game, network);
    if (!reason) return EXIT_SUCCESS;
    return reason == Farewell::GameFull ? EndSession(game, DP_GAMEFULL) : GiveUp(Explain(*reason));
}

int Serve(const Arguments& arguments) {
    GameLink game(arguments.ToGame, arguments.ToLobby);
    if (arguments.Role == Role::SinglePlayer) return Host(arguments, game, nullptr);
    if (!arguments.InternetAddress) return EndSession(game, DP_NOPROTOCOL);

    const std::optional<uint16_t> port = ChosenPort();
    if (!port) return GiveUp("VARNOK_PORT is not a port number");
    if (arguments.Role == Role::Host) {
        const std::unique_ptr<Network> network = Network::Listen(*port);
        return network ? Host(arguments, game, network.get()) : GiveUp("the port cannot be opened");
    }
    const std::unique_ptr<Network> network = Network::Connect(arguments.Address, *port);
    return network ? Join(arguments, game, *network) : GiveUp("no socket can be opened");
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = argc == 2 ? ParseArguments(argv[1]) : std::nullopt;
    if (!arguments) {
        std::fputs("The lobby is started by the game.\n", stderr);
        return EXIT_FAILURE;
    }
    // An interrupt from the terminal reaches both programs. The game ends in order, and that ends the lobby.
    std::signal(SIGINT, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Serve(*arguments);
}
