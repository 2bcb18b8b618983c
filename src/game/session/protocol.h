// What the game and its lobby say to each other over their two pipes. Both programs are built from this header.
#pragma once

#include "actors/buttons.h"
#include "base/bytes.h"

#include <array>

constexpr int kMaxPlayers = 16;
constexpr int kHostIndex = 0;
constexpr size_t kPlayerNameSize = 11; // ten characters and a zero

// A player's team is bit 0 of its team byte. One who joins may also leave the choice to the host.
constexpr uint8_t kAutomaticTeam = 2;

enum MessageId : uint8_t {
    DP_TICKINPUT = 20,
    DP_TICKPERMIT = 21,
    DP_WANTTOJOIN = 23,
    DP_LEAVELEVEL = 24,
    DP_NOPROTOCOL = 25,
    DP_CREATEVEHICLES = 26,
    DP_NEWREDPLAYER = 27,
    DP_NEWPLAYER = 28,
    DP_PARTINFO = 29,
    DP_PLAYERLEFT = 30,
    DP_KEEPALIVE = 33,
    DP_FAREWELL = 34,
    DP_UNFROZEN = 35,
    DP_RESETSESSION = 36,
    DP_FROZEN = 37,
    DP_GAMEINFO = 38,
    DP_DELETEWORLD = 39,
    DP_WORLDCOMPLETE = 40,
    DP_HOSTFROZEN = 42,
    DP_HOSTUNFROZEN = 43,
    DP_SYNCRANDOM = 44,
    DP_PLAYERITEMMESSAGE = 45,
    DP_PLAYERSTATUS = 47,
    DP_MENUCLOSED = 48,
    DP_REBIRTH = 49,
    DP_PACKETLOSS = 51,
    DP_GAMEFULL = 52,
    DP_REQUESTUNFREEZE = 53,
    DP_GAMEHANDLE = 69,
};

constexpr size_t kHeaderSize = 5;
constexpr size_t kSendLimit = 200; // the game sends only payloads shorter than this
constexpr size_t kJoinRequestSize = kPlayerNameSize + 1;

struct Message {
    uint8_t OwnIndex = 0; // to the game: the index of its player
    uint8_t Peer = 0;     // to the game: the sender; to the lobby: the addressee
    MessageId Id{};
    Bytes Payload;
};

inline Bytes PackMessage(const Message& message) {
    ByteWriter out;
    out.U8(message.OwnIndex);
    out.U8(message.Peer);
    out.U8(message.Id);
    out.U16(static_cast<uint16_t>(message.Payload.size()));
    out.Append(message.Payload);
    return out.Data();
}

// How many more bytes the message that begins with `start` needs: first for its header, then for its payload.
inline size_t MissingBytes(ByteSpan start) {
    if (start.size() < kHeaderSize) return kHeaderSize - start.size();
    const size_t size = kHeaderSize + (start[3] | start[4] << 8);
    return size > start.size() ? size - start.size() : 0;
}

// `whole` is exactly one message.
inline Message UnpackMessage(ByteSpan whole) {
    return {whole[0], whole[1], MessageId{whole[2]}, Bytes(whole.begin() + kHeaderSize, whole.end())};
}

constexpr int kFullAim = 127;
constexpr int kFullMove = 7;

// One player's controls for one tick.
struct PlayerInput {
    int8_t Pitch = 0;   // down, to kFullAim
    int8_t Turn = 0;    // left, to kFullAim
    int8_t Side = 0;    // left, to kFullMove
    int8_t Forward = 0; // to kFullMove
    ButtonFlags Buttons;

    friend bool operator==(const PlayerInput&, const PlayerInput&) = default;
};

struct TickInput {
    uint8_t PlayerCount = 0;
    std::array<PlayerInput, kMaxPlayers> Players{};
};

constexpr size_t kPlayerInputSize = 4;
constexpr size_t kTickInputSize = 1 + kMaxPlayers * kPlayerInputSize;

// Side and Forward share a byte, as two signed halves.
inline void WritePlayerInput(ByteWriter& out, const PlayerInput& input) {
    out.I8(input.Pitch);
    out.I8(input.Turn);
    out.U8(static_cast<uint8_t>((input.Side & 15) | input.Forward << 4));
    out.U8(input.Buttons.Raw());
}

inline PlayerInput ReadPlayerInput(ByteReader& in) {
    PlayerInput input{.Pitch = in.I8(), .Turn = in.I8()};
    const int8_t halves = in.I8();
    input.Side = static_cast<int8_t>(static_cast<int8_t>(halves << 4) >> 4);
    input.Forward = static_cast<int8_t>(halves >> 4);
    input.Buttons = ButtonFlags::FromRaw(in.U8());
    return input;
}

inline Bytes PackTickInput(const TickInput& tick) {
    ByteWriter out;
    out.U8(tick.PlayerCount);
    for (const PlayerInput& input : tick.Players) WritePlayerInput(out, input);
    return out.Data();
}

// The two messages that make a tick, for the game with that index.
inline Bytes PackTick(int ownIndex, const TickInput& tick) {
    const auto index = static_cast<uint8_t>(ownIndex);
    ByteWriter out;
    out.Append(PackMessage({index, kHostIndex, DP_TICKINPUT, PackTickInput(tick)}));
    out.Append(PackMessage({index, kHostIndex, DP_TICKPERMIT}));
    return out.Data();
}

inline TickInput ReadTickInput(ByteReader& in) {
    TickInput tick{.PlayerCount = in.U8()};
    for (PlayerInput& input : tick.Players) input = ReadPlayerInput(in);
    return tick;
}

// The lobby's mode argument is a set of these, or kSinglePlayerMode.
enum class NetMode : uint8_t {
    Host = 0x1,
    Join = 0x2,
    AddressFormA = 0x4,
    AddressFormB = 0x8,
};
template <>
inline constexpr bool kIsFlagEnum<NetMode> = true;
constexpr int kSinglePlayerMode = -1;
