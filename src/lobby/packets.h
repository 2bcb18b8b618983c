// What lobbies say to each other. The host sends a guest the messages for its game, just as they go into the pipe;
// a guest sends one of the three packets below. A connection ends with a Farewell as its reason.
#pragma once

#include "game/session/protocol.h"
#include "lobby/arguments.h"

constexpr uint16_t kLobbyVersion = 1;
constexpr uint16_t kDefaultPort = 24711;

enum class GuestPacket : uint8_t {
    Hello = 1,       // first, and once
    Input,           // a PlayerInput for each tick that it gets while its game keeps up
    RequestUnfreeze, // the one message that a guest's game has for the host's
};

struct Hello {
    uint16_t Version = kLobbyVersion;
    GameRules Rules;
    uint8_t Team = kAutomaticTeam;
    std::string Name;
};

inline Bytes PackHello(const Hello& hello) {
    ByteWriter out;
    out.U8(static_cast<uint8_t>(GuestPacket::Hello));
    out.U16(hello.Version);
    out.U8(hello.Rules.Level);
    out.U32(hello.Rules.Mode);
    out.U8(hello.Team);
    out.Text(hello.Name, kPlayerNameSize);
    return out.Data();
}

// From after its first byte.
inline Hello ReadHello(ByteReader& in) { return {in.U16(), {in.U8(), in.U32()}, in.U8(), in.Text(kPlayerNameSize)}; }

inline Bytes PackInput(const PlayerInput& input) {
    ByteWriter out;
    out.U8(static_cast<uint8_t>(GuestPacket::Input));
    WritePlayerInput(out, input);
    return out.Data();
}

enum class Farewell : uint32_t { NoAnswer, Left, GameFull, OtherVersion, OtherRules, TooSlow, Malformed };

constexpr const char* Explain(Farewell reason) {
    switch (reason) {
    case Farewell::Left: return "the other side has left the game";
    case Farewell::GameFull: return "the game is full";
    case Farewell::OtherVersion: return "the two sides run different versions";
    case Farewell::OtherRules: return "the host runs another level or game mode";
    case Farewell::TooSlow: return "the guest has fallen too far behind";
    case Farewell::Malformed: return "a packet was malformed";
    case Farewell::NoAnswer: break;
    }
    return "the other side does not answer";
}
