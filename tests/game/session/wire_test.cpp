/*
 * Pins the byte layout of a tick, a player record and a part record by comparing hand-written
 * bytes with what the packing functions give. The first two tests also read the bytes back, so
 * reader and writer are held to the same layout. Numbers of two or more bytes lie with the lowest
 * byte first.
 */
#include "game/session/part_info.h"
#include "game/session/player_info.h"
#include "game/session/protocol.h"

#include <gmock/gmock.h>

namespace {

TEST(Wire, ATickIsARecordAndAPermit) {
    // Five bytes of header come first, with the payload's length of 65 in the last two. Side and
    // Forward share one byte: -7 in the low half and 7 in the high half give 0x79, and a Forward
    // of -1 alone gives 0xf0.
    Bytes expected{3, 0, 20, 65, 0, /* two players */ 2, 0x81, 0x7f, 0x79, 0x85, 0, 0, 0xf0, 0};
    // The payload is one byte of count and 16 slots of four bytes, 1 + 16 * 4 = 65, so the unused
    // slots are sent as zeros.
    expected.resize(5 + 65);
    expected.insert(expected.end(), {3, 0, 21, 0, 0});

    const PlayerInput first{-127, 127, -7, 7, Button::Fire | Button::Jump | Button::DirectAim};
    const TickInput tick{2, {first, PlayerInput{.Forward = -1}}};
    EXPECT_EQ(PackTick(3, tick), expected);

    ByteReader in(ByteSpan(expected).subspan(5), "tick");
    EXPECT_EQ(ReadTickInput(in).Players, tick.Players);
}

TEST(Wire, APlayerRecordHasItsFieldsAtTheirOffsets) {
    Bytes record(kNewPlayerInfoSize);
    const std::pair<size_t, Bytes> fields[] = {
        {0, {17, 2, 0x11, 0}},       {24, {0, 0, 0x80, 0x3f}},  {56, {4, 0xfb, 0xff, 200, 0}},
        {65, {1, 0, 2, 0, 3, 0}},    {75, {0, 0, 0, 0x3f}},     {91, {3, 1}},
        {95, {0x10, 0x27, 0, 0, 2}}, {103, {8, 0, 0xff, 0xff}},
    };
    for (const auto& [offset, bytes] : fields) std::ranges::copy(bytes, record.begin() + static_cast<int>(offset));

    ByteReader in(record, "record");
    const NewPlayerInfo info = ReadNewPlayerInfo(in);
    EXPECT_EQ(info.Type, ActorType::Tank);
    EXPECT_EQ(info.Flags, PlayerFlag::Vehicle | PlayerFlag::Suspended);
    EXPECT_EQ(info.Position, (Vec3{0, 0, 1}));
    EXPECT_EQ(std::tuple(info.Health, info.HitPoints), std::tuple(-5, 200));
    EXPECT_EQ(std::tuple(info.Bullets, info.HeavyAmmo, info.FuelAmmo), std::tuple(1, 2, 3));
    EXPECT_EQ(info.Fuel, 0.5f);
    EXPECT_EQ(std::tuple(info.Gear, info.Team, info.Tick, info.TeamMask), std::tuple(3, 1, 10000, 2));
    EXPECT_EQ(info.MotherCounter, kNoCounter);

    // Comparing the whole record also covers the bytes between the listed fields, which must come
    // back as zeros.
    ByteWriter out;
    WriteNewPlayerInfo(out, info);
    EXPECT_EQ(out.Data(), record);
}

TEST(Wire, APartIsTruncatedAndNeverWrapsAround) {
    Player player;
    for (int i = 0; i < 2; ++i) AddProjectToPlayer(player, MallocNewProject(kNoMesh));
    BodyOf(player).Position.R = {10, 0, 0};
    Project& part = PartOf(player, 1);
    part.Dof.R = {0.5f, 0, 0.8660254f};
    part.Position.R = {11, -0.5f, 300};

    ByteWriter out;
    WritePartInfo(out, PackPartInfo(player, 1));
    // Directions are scaled by 127 and cut towards zero: 0.5 gives 63 and 0.866 gives 109. The
    // position is taken from the body at x = 10 and scaled by 255: 1 gives 255 and -0.5 gives
    // -127, while 300 would be 76500 and stops at 32767.
    EXPECT_EQ(out.Data(), (Bytes{0, 1, 63, 0, 109, 0, 127, 0, 255, 0, 0x81, 0xff, 0xff, 0x7f}));
}

} // namespace
