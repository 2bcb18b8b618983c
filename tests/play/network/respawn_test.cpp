/*
 * Steps a world in this process tick by tick through Play and checks when things return: wrecks,
 * taken items, the dead and captured flags. Most deadlines are bracketed: the test runs to just
 * before the tick, expects no change, then runs on and expects it, so a small shift in timing
 * fails. Objects are looked up again after the ticks, since the old ones may be gone by then. The
 * last test restarts a level over and over and compares counts of what is left in the world.
 */
#include "actors/vehicles/vehicle_damage.h"
#include "game/flow/level.h"
#include "game/flow/restart.h"
#include "game/interface/items.h"
#include "game/session/lobby_link.h"
#include "game/session/riding.h"
#include "game/session/teams.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/object_database.h"

#include <gmock/gmock.h>

namespace {

constexpr int kRebirthTicks = 1638;

// One that lies about.
Project* FindItem(const char* name, std::optional<Vec3> place = {}) {
    for (Project* item = ActiveProjects; item; item = item->ActiveNext) {
        // The place is compared exactly, so it has to be a position read from the item earlier.
        // Without one, the first unowned item of that name in the list is returned.
        if (item->Dataindex == GetDataIndex(name) && !item->Owner && (!place || item->Position.R == *place))
            return item;
    }
    return nullptr;
}

int CountActiveProjects() {
    int count = 0;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext) ++count;
    return count;
}

TEST(Respawn, AWreckComesBackAtItsPlaceOnTime) {
    Play play(kFirstNetworkLevel);
    Player& plane = *Play::Find(ActorType::Plane);
    // A copy, taken while the plane still exists.
    const Vec3 place = plane.StartPosition;
    DamageVehicle(BodyOf(plane), nullptr, 10000, nullptr, nullptr);
    play.Run(1);
    // With the tick before, 1638 ticks pass without a plane, and it is there after the next one.
    play.Run(kRebirthTicks - 1);
    EXPECT_EQ(Play::Find(ActorType::Plane), nullptr);
    play.Run(1);
    ASSERT_NE(Play::Find(ActorType::Plane), nullptr);
    EXPECT_EQ(Play::Find(ActorType::Plane)->StartPosition, place);
}

TEST(Respawn, AnItemComesBackOnTime) {
    Play play(kFirstNetworkLevel);
    const Vec3 place = FindItem("snipegun")->Position.R;
    play.Place(place - Vec3{0, 0, 40});
    // Asks for the item at this very place, so that another of the same name elsewhere does not
    // count.
    ASSERT_TRUE(play.RunUntil([&] { return !FindItem("snipegun", place); }, 200, {.Forward = kFullMove}));
    // Takes the hero off the spot, where he would pick the item up again as it returns.
    play.Place({});
    // The tick of the pickup counts too: 1 + 1636 ticks without the item, and it is back on the
    // next.
    play.Run(kRebirthTicks - 2);
    EXPECT_FALSE(FindItem("snipegun", place));
    play.Run(1);
    EXPECT_TRUE(FindItem("snipegun", place));
}

// The host tells a machine that joins of an item that was taken: whatever stands on its spot there goes, but never
// the camera, without which that game could not go on.
TEST(Respawn, AJoinerClearsATakenItemsSpotButKeepsTheCamera) {
    Play play(kFirstNetworkLevel);
    const Vec3 place = FindItem("snipegun")->Position.R;
    play.Place(place - Vec3{0, 0, 40});
    ASSERT_TRUE(play.RunUntil([&] { return !FindItem("snipegun", place); }, 200, {.Forward = kFullMove}));
    // Drops what was sent so far, so that the list below holds only the answer to the join
    // request.
    play.TakeSent();
    play.Send(DP_WANTTOJOIN, Bytes(kJoinRequestSize), nPlayers());
    DispatchLobbyMessages();
    const std::vector<Message> sent = play.TakeSent();
    const auto rebirths = std::ranges::find(sent, DP_REBIRTH, &Message::Id);
    ASSERT_NE(rebirths, sent.end());

    // From here the same world plays the joiner and receives the message it sent as host.
    NetModeWord.Set(NetMode::Join);
    Camera().Position.R = place;
    Project& stray = GetProject("amopack");
    SetProjectPosition(stray, place);
    // The second message may find the stray already gone, and the camera has to outlast that one
    // as well.
    for (int round = 0; round < 2; ++round) {
        play.Send(DP_REBIRTH, rebirths->Payload);
        DispatchLobbyMessages();
    }
    EXPECT_FALSE(stray.IsActive());
    EXPECT_TRUE(Camera().IsActive());
}

TEST(Respawn, TheDeadComeBackOnTheirTeamWithAKnife) {
    Play play(kFirstNetworkLevel);
    AddPlayerItem(play.Hero(), GetProject("gun"));
    const int team = TeamOf(play.Hero());
    // Each point below zero shortens the wait by a tick: 73 from health 0, 73 - 5 = 68 from -5.
    for (const auto& [health, ticks] : {std::pair(0, 73), std::pair(-5, 68)}) {
        play.Hero().Health = static_cast<int16_t>(health);
        play.Run(ticks - 1);
        EXPECT_LE(play.Hero().Health, 0);
        play.Run(1);
        EXPECT_EQ(play.Hero().Health, 100);
    }
    EXPECT_EQ(TeamOf(play.Hero()), team);
    // The gun added at the start would make it two.
    EXPECT_EQ(HeldItems(play.Hero()).size(), 1u);
}

TEST(Respawn, AnIdleVehicleIsParkedNearItsPlaceAndRemovedFarFromIt) {
    Play play(kFirstNetworkLevel);
    play.Run(1);
    Player* const near = Play::Find(ActorType::Car);
    Player* const far = Play::Find(ActorType::Plane);
    for (Player* vehicle : {near, far}) {
        // Getting in and out marks both vehicles as used and left, on the same tick.
        ForceChangeVehicle(play.Hero(), vehicle, Boarding::Real);
        LeaveVehicle(play.Hero());
    }
    // Moves the plane's place instead of the plane, which now stands 2500 away from it.
    far->StartPosition.Z += 2500;
    play.Place({});
    play.Run(SecondsToTicks(120) - 1);
    EXPECT_FALSE(near->Flags.Has(PlayerFlag::Suspended));
    play.Run(3);
    EXPECT_TRUE(near->Flags.Has(PlayerFlag::Suspended));
    EXPECT_EQ(Play::Find(ActorType::Plane), nullptr);
}

TEST(Respawn, ACapturedFlagScoresAndIsRaisedAgain) {
    Play play({.Level = kFirstNetworkLevel, .Prepare = [] { GameModeByte = GameMode::CaptureTheFlag; }});
    ASSERT_EQ(TeamOf(play.Hero()), kTeamA);
    const auto walkOver = [&](const char* flag) {
        // A failed ASSERT leaves only the lambda, and the test goes on after the call.
        ASSERT_TRUE(FindItem(flag)) << flag;
        play.Place(FindItem(flag)->Position.R - Vec3{40, 0, 0}, {1, 0, 0});
        play.Run(60, {.Forward = kFullMove});
    };
    walkOver("flagb");
    EXPECT_NE(PlayerRecordHasItem(play.Hero(), "flagb"), 0);
    walkOver("flaga");
    EXPECT_EQ(Teams[kTeamA].Points, 1);
    EXPECT_TRUE(FindItem("flagb"));
}

TEST(Restart, ALevelRestartsInPlaceAHundredTimesWithoutGrowing) {
    Play play(1);
    const Vec3 start = play.Hero().StartPosition;
    std::optional<std::pair<int, int>> first;
    int projects = 0;
    for (int round = 1; round <= 100; ++round) {
        // Walks away first, so that the check of the start position means something.
        play.Run(20, {.Forward = kFullMove});
        RestartLevel();
        BeginMission();
        ResumePlay();
        const std::pair counts(CountActiveProjects(), nNotUsedPlayers());
        // In the first round `first` is empty and the counts are compared with themselves. After
        // that each round has to equal the one before, and so the first.
        ASSERT_EQ(counts, first.value_or(counts)) << round;
        ASSERT_EQ(play.Body().Position.R, start);
        first = counts;
        if (round == 10) projects = PMax();
    }
    // One project left behind by each restart would add 90 over the last 90 rounds, far beyond the
    // 10 allowed.
    EXPECT_LE(PMax(), projects + 10);
}

} // namespace
