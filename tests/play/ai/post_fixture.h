// Level 1 without its garrison, for a test to post computer players of its own.
#pragma once

#include "host/files.h"
#include "sample_data/levels/levels.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "support/play.h"
#include "world/land_view.h"

#include <gmock/gmock.h>

// In the middle of level ground. The cottages stand to its west and the barn to its east.
constexpr sample::Spot kYard{0, -1200};

class PostFixture : public testing::Test {
protected:
    static constexpr int16_t kPlentyOfHealth = 30000;

    // `prepare` may change the tree.
    void Start(const std::function<void()>& prepare = {}) {
        Game.emplace(PlayOptions{.Prepare = [&] {
            ASSERT_TRUE(host::WriteFile("LEVEL1\\AI.DAT", {}));
            if (prepare) prepare();
        }});
        // No frames are drawn, so the camera stays here and keeps the whole island awake.
        Camera().Position.R = {};
        SetViewDistance(8000);
        Game->Hero().Health = kPlentyOfHealth;
    }

    AI& Add(const sample::Post& post) {
        Route route;
        for (const sample::Spot spot : post.Route) route.push_back(Land.Surface(spot) - Vec3{0, post.Lift, 0});
        return CreateAI(post.Name, post.Mode, post.Radius, route);
    }

    void PlaceHero(sample::Spot spot, Vec3 heading = {0, 0, 1}) { Game->Place({spot.X, 0, spot.Z}, heading); }
    bool HeroIsHurt() const { return Game->Hero().Health < kPlentyOfHealth; }

    const sample::Terrain Land{sample::Level1().Land};
    std::optional<Play> Game;
};
