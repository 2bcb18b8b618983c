/*
 * Copies a live player and its body into a flat record, carries that record through a byte stream,
 * and builds the player up again from it. The same two field copiers serve both directions, so a
 * field added to one of them is packed and unpacked alike. The writer and the reader must name the
 * same fields in the same order and width, since the stream holds no tags. A rebuild deletes
 * first, then creates, then unpacks, so that the record overrides what creation has set.
 */
#include "game/session/player_info.h"

#include "game/session/players.h"
#include "game/session/riding.h"
#include "script/machine/machine.h"
#include "world/hierarchy.h"

Player* PlayerOfWireIndex(int wireIndex) {
    const bool human = wireIndex < kFirstNotUsedWireIndex;
    const std::vector<Player*>& table = human ? PlayersTable : NotUsedPlayersTable;
    // Index 15 is the last one for humans, and 16 is entry 0 of the other table. A negative index
    // turns into a huge unsigned value here and fails the bound check below.
    const size_t index = human ? wireIndex : wireIndex - kFirstNotUsedWireIndex;
    return index < table.size() ? table[index] : nullptr;
}

// The fields that the record and the player, or its body, have under the same name.
static void CopyPlayerFields(auto& to, const auto& from) {
    to.Flags = from.Flags;
    to.Pitch = from.Pitch;
    to.Turn = from.Turn;
    to.Side = from.Side;
    to.Forward = from.Forward;
    to.Buttons = from.Buttons;
    to.Health = from.Health;
    to.HitPoints = from.HitPoints;
    to.ArmourFactor = from.ArmourFactor;
    to.Bullets = from.Bullets;
    to.HeavyAmmo = from.HeavyAmmo;
    to.FuelAmmo = from.FuelAmmo;
    to.Thrust = from.Thrust;
    to.Fuel = from.Fuel;
    to.Team = from.Team;
    to.TeamMask = from.TeamMask;
    to.SoundFlags = from.SoundFlags;
    to.MotherCounter = from.MotherCounter;
}

// The body's position is left out because it has to go through SetProjectPosition on the way back.
static void CopyBodyFields(auto& to, const auto& from) {
    to.Velocity = from.Velocity;
    to.Drive = from.Drive;
    to.SteeringInput = from.SteeringInput;
    to.SteeringFactor = from.SteeringFactor;
    to.Gear = from.Gear;
}

NewPlayerInfo PackNewPlayerInfo(const Player& player) {
    NewPlayerInfo info{
        .Type = player.Type, .StartPosition = player.StartPosition, .Position = BodyOf(player).Position.R};
    CopyPlayerFields(info, player);
    CopyBodyFields(info, BodyOf(player));
    return info;
}

NewPlayerInfo FillNewPlayerInfo(const Player& player, int wireIndex) {
    NewPlayerInfo info = PackNewPlayerInfo(player);
    info.WireIndex = static_cast<uint8_t>(wireIndex);
    info.Tick = gPacketCounter;
    const Player* vehicle = VehicleOf(player);
    // Counter is the vehicle's place in the ordered list, which stands in for a pointer. It
    // changes when an earlier player leaves the list, so the record fits only the list it was
    // filled from.
    info.MotherCounter = vehicle ? static_cast<uint16_t>(vehicle->Counter) : kNoCounter;
    return info;
}

void UnpackNewPlayerInfo(Player& player, const NewPlayerInfo& info) {
    // Suspending comes first, so the record has the last word on the fields copied below.
    if (info.Flags.Has(PlayerFlag::Suspended)) SuspendPlayer(player);
    CopyPlayerFields(player, info);
    CopyBodyFields(BodyOf(player), info);
    SetProjectPosition(BodyOf(player), info.Position);
}

// The fields add up to kNewPlayerInfoSize: 40 bytes up to the velocity, 31 more up to the
// ammunition, and 36 for the rest make 107. A new field changes that sum and needs its twin in
// ReadNewPlayerInfo.
void WriteNewPlayerInfo(ByteWriter& out, const NewPlayerInfo& info) {
    out.U8(info.WireIndex);
    out.U8(static_cast<uint8_t>(info.Type));
    out.U16(info.Flags.Raw());
    for (const Vec3 vector : {info.StartPosition, info.Position, info.Velocity}) out.Xyz(vector);
    for (const float axis : {info.Pitch, info.Turn, info.Side, info.Forward}) out.F32(axis);
    out.U8(info.Buttons.Raw());
    out.I16(info.Health);
    out.I16(info.HitPoints);
    out.F32(info.ArmourFactor);
    for (const int16_t rounds : {info.Bullets, info.HeavyAmmo, info.FuelAmmo}) out.I16(rounds);
    for (const float value : {info.Thrust, info.Fuel, info.Drive, info.SteeringInput, info.SteeringFactor})
        out.F32(value);
    out.U8(info.Gear);
    out.U8(info.Team);
    out.U16(0); // reserved
    out.I32(info.Tick);
    out.I32(info.TeamMask);
    out.U16(info.SoundFlags.Raw());
    out.U16(info.MotherCounter);
}

NewPlayerInfo ReadNewPlayerInfo(ByteReader& in) {
    NewPlayerInfo info;
    info.WireIndex = in.U8();
    info.Type = ActorType{in.U8()};
    info.Flags = PlayerFlags::FromRaw(in.U16());
    for (Vec3* vector : {&info.StartPosition, &info.Position, &info.Velocity}) *vector = in.FiniteXyz();
    for (float* axis : {&info.Pitch, &info.Turn, &info.Side, &info.Forward}) *axis = in.FiniteF32();
    info.Buttons = ButtonFlags::FromRaw(in.U8());
    info.Health = in.I16();
    info.HitPoints = in.I16();
    info.ArmourFactor = in.FiniteF32();
    for (int16_t* rounds : {&info.Bullets, &info.HeavyAmmo, &info.FuelAmmo}) *rounds = in.I16();
    for (float* value : {&info.Thrust, &info.Fuel, &info.Drive, &info.SteeringInput, &info.SteeringFactor}) {
        *value = in.FiniteF32();
    }
    // Gear picks an entry of GearRatios, so the length of that array is its bound.
    info.Gear = static_cast<uint8_t>(in.CheckIndex(in.U8(), std::tuple_size_v<decltype(Project::GearRatios)>, "gear"));
    info.Team = in.U8();
    in.Skip(2); // reserved
    info.Tick = in.I32();
    info.TeamMask = in.I32();
    info.SoundFlags = Flags<VehicleSoundFlag>::FromRaw(in.U16());
    info.MotherCounter = in.U16();
    return info;
}

void RecreatePlayer(Player& player, const NewPlayerInfo& info) {
    {
        // The scope ends before creation, so only the deletion runs with scripts disabled.
        // Record::Keep leaves the record in its table, which keeps this reference valid.
        const ScopedScriptsDisabled silent;
        DeletePlayer(&player, Record::Keep);
    }
    // CreatePlayer takes MaxHitPoints from a fresh actor's hit points. Unpacking earlier would
    // lose the record's values, and a damaged player gets its lower HitPoints only afterwards. The
    // player also goes to the tail of the ordered list.
    CreatePlayer(player, info.Type, info.StartPosition);
    UnpackNewPlayerInfo(player, info);
}
