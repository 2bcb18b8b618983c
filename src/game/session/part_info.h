// The pose of an actor's part in the fixed precision in which it travels to other machines.
#pragma once

#include "actors/player.h"
#include "base/bytes.h"

constexpr size_t kPartInfoSize = 14;

struct PartInfo {
    uint8_t WireIndex = 0;
    uint8_t Part = 0;
    std::array<int8_t, 3> Dof{}, Up{}; // in 127ths
    // In 255ths of a unit from its mother, or else from the body. One that is too far away stops at the bounds.
    std::array<int16_t, 3> Offset{};
};

PartInfo PackPartInfo(const Player& player, int part);
PartInfo FillPartInfo(const Player& player, int wireIndex, int part);
void UnpackPartInfo(const PartInfo& info, const Player& player);
void WritePartInfo(ByteWriter& out, const PartInfo& info);
// Applies a message full of records.
void SetPartInfo(ByteReader& in);

// A person in a seat is posed by the seat. A vehicle mounted on another (a ship's gun) turns by itself, so its parts
// are sent and quantised as every other vehicle's are: a machine that joins would otherwise hold it unturned.
bool HasOwnPose(const Player& player);

// A record for each part, and the way back into the player once it has been created anew. Every machine gets the same
// records: the one that joined last has had its parts over the wire, and the others put theirs through the same.
std::vector<PartInfo> QuantisePlayerParts(const Player& player);
void ReapplyPlayerParts(const Player& player, std::span<const PartInfo> records);
