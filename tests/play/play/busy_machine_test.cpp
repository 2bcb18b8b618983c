// A whole game ends in the same world however busy the machine is: the game's time is the test's.
#include "game/flow/level.h"
#include "host/clock.h"
#include "platform/render/render_funcs.h"
#include "play/play/mission_bot.h"
#include "support/child.h"
#include "support/play.h"
#include "support/world_state.h"

#include <gmock/gmock.h>

namespace {

// A minute of the mission bot in level 1, in a process of its own that is held up for that long after each frame, as
// a machine busy with other work would hold it up.
std::string WorldAfterAMinute(double holdUp) {
    Child child([&] {
        Play play(1);
        MissionBot bot(sample::LevelPlans().front(), 1);
        RenderFuncs.RenderFrameFunc = [] {};
        while (gPacketCounter < SecondsToTicks(60) && play.Frame(bot.Think()) == PassResult::Playing) {
            host::Sleep(holdUp);
        }
        Child::Report(DescribeWorld());
    });
    return child.NextReport(600).value_or("no report");
}

TEST(FirstLevel, EndsInTheSameWorldOnAQuietMachineAndABusyOne) {
    const std::string quiet = WorldAfterAMinute(0);
    ASSERT_THAT(quiet, testing::StartsWith("tick="));
    EXPECT_EQ(FirstDifference(quiet, WorldAfterAMinute(0.003)), "");
}

} // namespace
