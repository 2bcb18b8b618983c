/*
 * Plays the first mission by its events: officers are killed through their hit callbacks, the hero
 * is placed near the tower, and the objectives and end status are read after some ticks.
 */
#include "game/flow/level.h"
#include "game/interface/briefing/mission_map.h"
#include "script/ai/ai_list.h"
#include "support/play.h"
#include "world/world_objects.h"

#include <gmock/gmock.h>

namespace {

void Kill(const char* name) {
    Project& body = BodyOf(*GetAIList(name).at(0));
    body.HitCallback(body, nullptr, 45, nullptr, nullptr);
}

} // namespace

TEST(FirstMission, IsWonAtTheTowerOnceTheFarmAndTheCaptainHaveFallen) {
    Play play(1);
    Kill("Officer1.100");
    play.Run(5);
    play.Send(DP_TICKINPUT, PackTickInput({.PlayerCount = 1}));
    // Officer1.100, killed before the restart, has to be back, because he is killed again below.
    RestartLevel();

    SetFlags(play.Body(), ProjectFlag::Invulnerable);
    play.Place(Pro[FindWorldObject("tower.goal")]->Position.R - Vec3{100, 0, 0});
    for (const char* name : {"Officer1.110", "Officer1.100", "Officer1.101"}) Kill(name);
    play.Run(250);
    EXPECT_THAT(GetAIList("dog1.1"), testing::SizeIs(1));
    EXPECT_FALSE(IsObjectiveDone(0));
    EXPECT_TRUE(IsObjectiveDone(1));
    // Standing at the tower does not win while Officer1.102 lives.
    EXPECT_EQ(EndGameStatus, kLevelRunning);

    Kill("Officer1.102");
    EXPECT_TRUE(play.RunUntil([] { return EndGameStatus == 1; }, 200));
    EXPECT_TRUE(IsObjectiveDone(0) && IsObjectiveDone(2));
}
