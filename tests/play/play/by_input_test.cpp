// Levels won and lost in the game's own frame loop, by input alone.
#include "game/flow/level.h"
#include "game/interface/briefing/mission_map.h"
#include "game/session/session.h"
#include "platform/render/render_funcs.h"
#include "play/play/mission_bot.h"
#include "support/play.h"

#include <gmock/gmock.h>

namespace {

// Until the level ends, or five minutes of its time have passed. The frames move the camera but are not drawn.
void PlayOut(Play& play, const std::function<PlayerInput()>& player) {
    RenderFuncs.RenderFrameFunc = [] {};
    while (gPacketCounter < SecondsToTicks(300) && play.Frame(player()) == PassResult::Playing) {
    }
}

TEST(FirstLevel, IsWonOnFootAndByCar) {
    Play play(1);
    MissionBot bot(sample::LevelPlans().front(), 1);
    PlayOut(play, [&] { return bot.Think(); });
    EXPECT_EQ(EndGameStatus, 1);
    EXPECT_GT(play.Hero().Health, 0);
    EXPECT_TRUE(bot.HasDriven());
    EXPECT_THAT(play.Output(), testing::HasSubstr("m1c4.smk"));
}

TEST(FirstLevel, IsLostByWalkingIntoTheFarmWithoutAFight) {
    Play play(1);
    PlayOut(play, [&] {
        return PlayerInput{.Forward = static_cast<int8_t>(play.Body().Position.R.Z < -1400 ? kFullMove : 0)};
    });
    EXPECT_EQ(EndGameStatus, 2);
    EXPECT_LE(play.Hero().Health, 0);
    EXPECT_FALSE(IsObjectiveDone(0));
}

class LaterLevel : public testing::TestWithParam<int> {};

TEST_P(LaterLevel, IsWonOnFootWithWhatLiesInIt) {
    if (!std::getenv("VARNOK_LONG")) GTEST_SKIP() << "for whoever changes a level: set VARNOK_LONG";
    Play play(GetParam());
    MissionBot bot(sample::LevelPlans().at(GetParam() - 1));
    PlayOut(play, [&] { return bot.Think(); });
    EXPECT_EQ(EndGameStatus, 1);
}

// Level 4 takes a tank and level 7 a gun, which the bot cannot work. In level 12 it is overrun, since it never
// gives ground.
INSTANTIATE_TEST_SUITE_P(Campaign, LaterLevel, testing::Values(2, 3, 5, 6, 8, 9, 10, 11),
                         testing::PrintToStringParamName());

} // namespace
