// Every level of the campaign, with the test meeting its objectives.
#include "actors/effects/explosion.h"
#include "game/flow/level.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "sample_data/levels/levels.h"
#include "script/ai/ai_list.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/land_view.h"

#include <gmock/gmock.h>

using namespace sample;

namespace {

constexpr int kLastLevel = 12;
constexpr int kWon = 1;

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // The computer players think only within sight of the camera, which stays here while nothing is drawn.
    void RunAwake(int ticks) {
        Camera().Position.R = {};
        SetViewDistance(8000);
        Game.Run(ticks);
    }

    void ExpectAllAtTheirPosts() const {
        for (const Post& post : Plan.Posts) {
            if (post.Mode == AIMode::Spawn) continue;
            const auto ais = GetAIList(post.Name);
            ASSERT_EQ(ais.size(), 1u) << post.Name;
            EXPECT_EQ(ais[0]->Player->HitPoints, ais[0]->Player->MaxHitPoints) << post.Name;
        }
        for (const Shot& shot : Plan.Story.Shots) EXPECT_TRUE(FindBriefingTarget(shot.Target)) << shot.Target;
    }

    void Meet(Goal goal, Project& target) {
        if (goal != Goal::Defeat) {
            Game.Place(WorldPositionOf(target) - Vec3{0, 0, goal == Goal::Reach ? kGoalReach - 30 : 0});
        } else if (target.HitCallback) {
            target.HitCallback(target, nullptr, 9999, nullptr, nullptr);
        } else if (!target.Owner) {
            Explode(target);
        }
    }

    const LevelPlan& Plan = LevelPlans().at(GetParam() - 1);
    Play Game{GetParam()};
};

TEST_P(EveryLevel, RunsAndEndsOnceItsObjectivesAreMet) {
    RunAwake(1000);
    EXPECT_EQ(Game.Hero().Health, 100) << "the start is under fire";
    ExpectAllAtTheirPosts();

    SetFlags(Game.Body(), ProjectFlag::Invulnerable);
    const Spot post = Plan.Posts.front().Route.front();
    Game.Place({post.X + 60, 0, post.Z + 60});
    // The weather needs three frames to appear.
    for (int frame = 0; frame < 3; ++frame) Game.Capture();
    RunAwake(1000);

    for (size_t i = 0; i < Plan.Objectives.size(); ++i) {
        const Objective& objective = Plan.Objectives[i];
        SCOPED_TRACE(objective.Text);
        for (const std::string& name : objective.Targets) {
            Game.Run(5);
            EXPECT_FALSE(IsObjectiveDone(i));
            if (Project* target = FindBriefingTarget(name)) Meet(objective.Goal, *target);
        }
        EXPECT_EQ(EndGameStatus, kLevelRunning);
        ASSERT_TRUE(Game.RunUntil([&] { return IsObjectiveDone(i); }, 400));
    }
    EXPECT_TRUE(Game.RunUntil([] { return EndGameStatus == kWon; }, 200));
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::Range(1, kLastLevel + 1), testing::PrintToStringParamName());

} // namespace
