// What the game tells its lobby on the command line.
#pragma once

#include "host/pipes.h"

#include <array>
#include <string>

enum class Role { SinglePlayer, Host, Guest };

// Two games can play together only when these agree.
struct GameRules {
    uint8_t Level = 0;
    uint32_t Mode = 0;

    friend bool operator==(const GameRules&, const GameRules&) = default;
};

struct Arguments {
    host::Pipe ToGame, ToLobby;
    ::Role Role = ::Role::SinglePlayer;
    bool InternetAddress = false; // the only form that the lobby can use
    std::array<uint8_t, 4> Address{};
    uint8_t Team = 0;
    GameRules Rules;
    std::string Name; // of a guest's player; else of the game
};

// Fifteen numbers and a name.
std::optional<Arguments> ParseArguments(std::string_view text);
