// Every level of the campaign, with the test meeting its objectives.
#include "actors/effects/explosion.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "sample_data/levels/levels.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/land_view.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

#include <set>

using namespace sample;

namespace {

constexpr int kWon = 1;

ActorType TypeOf(const Placement& mark) { return static_cast<ActorType>(FindActorTypeByPrefix(BeforeDot(mark.Name))); }

TEST(Campaign, HoldsEveryKindOfActorAndWeapon) {
    using enum ActorType;
    // The hero, the guns that come with their carriers, and the four types that cannot be created.
    std::set<ActorType> types{Red, PlaneGun, ZeppeGun, Heli, Spider, Trailer, Goggles};
    std::set<std::string> items;
    for (const LevelPlan& plan : std::span(LevelPlans()).first(kLastCampaignLevel)) {
        for (const Post& post : plan.Posts) types.insert(ActorTypeOfAI(post.Name));
        for (const Placement& mark : plan.Vehicles) types.insert(TypeOf(mark));
        for (const Stash& stash : plan.Stashes) items.insert(stash.Items.begin(), stash.Items.end());
    }
    // Goes by the count of types, not by a list, so a type that no level places, and that is not
    // in the set above, fails here and prints its number.
    for (int type = 0; type < kActorTypeCount; ++type) EXPECT_TRUE(types.contains(ActorType(type))) << type;
    EXPECT_THAT(items, testing::IsSupersetOf({"gun", "rifle1", "snipegun", "kpist", "grenade", "detonat", "bazooka",
                                              "gasw", "flamew", "ski", "gasmask"}));
}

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
            // A missing or doubled actor ends this check here, since the next line reads the first
            // entry of the list.
            ASSERT_EQ(ais.size(), 1u) << post.Name;
            EXPECT_EQ(ais[0]->Player->HitPoints, ais[0]->Player->MaxHitPoints) << post.Name;
        }
        for (const Placement& mark : Plan.Vehicles) EXPECT_TRUE(Play::Find(TypeOf(mark))) << mark.Name;
        for (const Shot& shot : Plan.Story.Shots) EXPECT_TRUE(FindBriefingTarget(shot.Target)) << shot.Target;
    }

    // Meets a goal without playing: the hero is moved to the target, or the target is destroyed on
    // the spot. The caller then has to run the game until the objective is noticed.
    void Meet(Goal goal, Project& target) {
        if (goal != Goal::Defeat) {
            // For Reach the hero lands kGoalReach - 30 units short of the target along Z, which is
            // 30 units inside the reach; for the other goals it lands on the target itself.
            Game.Place(WorldPositionOf(target) - Vec3{0, 0, goal == Goal::Reach ? kGoalReach - 30 : 0});
        } else if (target.HitCallback) {
            target.HitCallback(target, nullptr, 9999, nullptr, nullptr);
        } else {
            Explode(target);
        }
    }

    // Parameters count from 1 and plans from 0, so level 1 takes plan 0. A level without a plan
    // makes at() throw.
    const LevelPlan& Plan = LevelPlans().at(GetParam() - 1);
    Play Game{GetParam()};
};

TEST_P(EveryLevel, RunsAndEndsOnceItsObjectivesAreMet) {
    RunAwake(1000);
    EXPECT_EQ(Game.Hero().Health, 100) << "the start is under fire";
    ExpectAllAtTheirPosts();

    // Comes after the check of the health, which would prove nothing with a hero that cannot be
    // hurt.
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
            // The name is looked up afresh after these ticks, because a target may die or vanish
            // while they run.
            Game.Run(5);
            Project* target = FindBriefingTarget(name);
            if (!target || (target->Owner && PlayerIsDead(target->Owner))) continue; // shot by its own side
            // With a target still standing the objective must be open, so one that counts as done
            // too early fails here.
            EXPECT_FALSE(IsObjectiveDone(i));
            Meet(objective.Goal, *target);
        }
        EXPECT_EQ(EndGameStatus, kLevelRunning);
        ASSERT_TRUE(Game.RunUntil([&] { return IsObjectiveDone(i); }, 50));
    }
    EXPECT_TRUE(Game.RunUntil([] { return EndGameStatus == kWon; }, 200));
}

// The end of Range is left out, hence the + 1 for the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::Range(1, kLastCampaignLevel + 1),
                         testing::PrintToStringParamName());

} // namespace
