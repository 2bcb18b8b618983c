// An actor and its parts in the form in which they travel to other machines and into saved games.
#pragma once

#include "actors/player.h"
#include "base/bytes.h"

// On the wire a player is one byte: its place in PlayersTable, or this plus its place in NotUsedPlayersTable.
constexpr int kFirstNotUsedWireIndex = 16;
// None when there is no such player.
Player* PlayerOfWireIndex(int wireIndex);

constexpr size_t kNewPlayerInfoSize = 107;

struct NewPlayerInfo {
    uint8_t WireIndex = 0;
    ActorType Type = ActorType::None;
    PlayerFlags Flags;
    Vec3 StartPosition;
    Vec3 Position, Velocity; // of the body
    float Pitch = 0, Turn = 0, Side = 0, Forward = 0;
    ButtonFlags Buttons;
    int16_t Health = 0, HitPoints = 0;
    float ArmourFactor = 0;
    int16_t Bullets = 0, HeavyAmmo = 0, FuelAmmo = 0;
    float Thrust = 0, Fuel = 0;
    float Drive = 0, SteeringInput = 0, SteeringFactor = 0; // of the body
    uint8_t Gear = 0;
    uint8_t Team = 0;
    int Tick = 0;
    int TeamMask = 0;
    ::Flags<VehicleSoundFlag> SoundFlags;
    uint16_t MotherCounter = kNoCounter;
};

// With the player's own MotherCounter, and without wire index and tick.
NewPlayerInfo PackNewPlayerInfo(const Player& player);
// With the Counter of the vehicle that it rides now.
NewPlayerInfo FillNewPlayerInfo(const Player& player, int wireIndex);
// For a player freshly created from the record's type and start position.
void UnpackNewPlayerInfo(Player& player, const NewPlayerInfo& info);
void WriteNewPlayerInfo(ByteWriter& out, const NewPlayerInfo& info);
NewPlayerInfo ReadNewPlayerInfo(ByteReader& in);

// Deletes the player, without its scripts noticing, and builds it again in its slot as the record has it.
void RecreatePlayer(Player& player, const NewPlayerInfo& info);
