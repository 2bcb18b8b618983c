#include "world/scene.h"

#include "actors/player.h"
#include "world/collision.h"

namespace {

std::vector<std::pair<int, int>> Hits;

template <bool kVerdict>
bool NoteHit(Project& project, Project* other, float, const Vec3*, const Vec3*) {
    Hits.emplace_back(project.ProInx, other->ProInx);
    return kVerdict;
}

class Collision : public Scene {
protected:
    Collision() {
        // A cube whose last face has no area, and its twin of another type.
        sample::Mesh flawed = sample::Block({-10, -10, -10}, {10, 10, 10});
        flawed.AddFace({0, 1, 1}, {});
        for (const char* name : {"flawed", "flawed2"}) Types.AddModel(name, {flawed, flawed});
        Types.AddModel("cube2", *Types.FindModel("cube"));
        Begin();
    }

    static Project& Shot(Vec3 position, Vec3 velocity) {
        Project& shot = Weightless(Spawn("pebble", position, velocity));
        shot.HitCallback = NoteHit<true>;
        shot.ShotKind = ShotBit::Projectile;
        UpdateProjectFlags(shot);
        return shot;
    }

    // One collision pass, as if the project had just come from there.
    static void CollideFrom(Project& project, Vec3 from) {
        ClearFlags(project, ProjectFlag::PositionChanged);
        project.WorldPosition.P = from;
        BuildCollisionGrid();
        CollideProjects();
    }
};

} // namespace

// The second wall straddles the line at which the grid wraps, and the third shares its cells from 16384 away.
TEST_F(Collision, AFastShotDoesNotPassAThinWall) {
    for (const float x : {300.0f, 0.0f}) {
        Project& wall = Fixed(Spawn("wall", {x, 0, x}));
        Fixed(Spawn("wall", {x + 16384, 0, x})).HitCallback = wall.HitCallback = NoteHit<true>;
        Project& shot = Shot({x - 250, 0, x + 7}, {100, 0, 0});
        Hits.clear();
        Run(3);
        EXPECT_THAT(shot.Position.R, IsWithin(1e-3f, Vec3{x - 1.5f, 0, x + 7}));
        EXPECT_THAT(Hits,
                    testing::ElementsAre(std::pair(shot.ProInx, wall.ProInx), std::pair(wall.ProInx, shot.ProInx)));
        EXPECT_EQ(wall.Position.R.X, x);
        FreeProject(shot);
    }
}

// Each shot and the wall share two cells of the grid, on both sides of z = 0. Slow shots creep through the wall for
// two ticks; in the first, fast ones cross it as well, and the pairs outgrow what the pass has made room for. Every
// pair must be tested once in each tick.
TEST_F(Collision, EachPairIsTestedOnceATickHoweverManyCellsItShares) {
    constexpr int kSlowShots = 100, kFastShots = 200, kCreepingTicks = 6;
    Fixed(Spawn("wall", {}));
    std::vector<int> slow, all;
    for (int i = 0; i < kSlowShots + kFastShots; ++i) {
        const bool fast = i >= kSlowShots;
        Project& shot =
            fast ? Shot({-50 - 100 * kCreepingTicks, 0, -0.25f}, {100, 0, 0}) : Shot({-1.2f, 0, -0.25f}, {0.3f, 0, 0});
        shot.HitCallback = NoteHit<false>; // it passes
        all.push_back(shot.ProInx);
        if (!fast) slow.push_back(shot.ProInx);
    }
    Run(kCreepingTicks);
    for (const std::vector<int>& expected : {all, slow}) {
        Hits.clear();
        Run(1);
        std::vector<int> hit;
        for (const auto& [shot, wall] : Hits) hit.push_back(shot);
        std::ranges::sort(hit);
        EXPECT_EQ(hit, expected);
    }
}

TEST_F(Collision, ACallbackCanLetTheShotPassOrFreeIt) {
    Fixed(Spawn("wall", {}));
    Project& ghost = Shot({-150, 0, 7}, {100, 0, 0});
    ghost.HitCallback = NoteHit<false>;
    Project& dud = Shot({-150, 20, 7}, {100, 0, 0});
    dud.HitCallback = [](Project& self, Project*, float, const Vec3*, const Vec3*) { return FreeProject(self), true; };
    Run(2);
    EXPECT_EQ(ghost.Position.R.X, 50);
    EXPECT_EQ(Hits.size(), 1u);
    // Its next user must find nothing of this contact.
    EXPECT_FALSE(dud.IsActive());
    EXPECT_TRUE(IsZero(dud.CollisionDisplacement) && IsZero(dud.VelocityImpulse));
}

TEST_F(Collision, TwoBodiesPushEachOtherByTheirMasses) {
    struct Case {
        float LightMass, LightShare;
    };
    for (const auto [mass, share] : {Case{500, 2.0f / 3}, Case{50, 1}}) {
        Project& heavy = Weightless(Spawn("cube", {}));
        Project& light = Weightless(Spawn("pebble", {-10.4f, 0, 0}, {3, 0, 0})); // 0.6 deep
        heavy.Mass = 1000;
        light.Mass = mass;
        CollideFrom(light, {-13.4f, 0, 0});
        EXPECT_NEAR(light.Position.R.X, -10.4 - 0.6 * share, 1e-4);
        EXPECT_NEAR(heavy.Position.R.X, 0.6 * (1 - share), 1e-4);
        EXPECT_NEAR(light.VelocityImpulse.X, -3 * share, 1e-4);
        EXPECT_NEAR(heavy.VelocityImpulse.X, 3 * (1 - share), 1e-4);
        FreeProject(heavy);
        FreeProject(light);
    }
}

TEST_F(Collision, SomePairsAreNeverTested) {
    static Player owner;
    struct Case {
        const char* What;
        void (*Prepare)(Project& either);
        bool Collides;
    };
    const Case cases[] = {
        {"two plain bodies", [](Project&) {}, true},
        {"two projectiles", [](Project& p) { p.ShotKind = ShotBit::Projectile; }, false},
        {"two with a lifetime", [](Project& p) { SetLifetime(p, 50); }, false},
        {"parts of one actor", [](Project& p) { SetOwner(p, &owner); }, false},
        {"two that ignore their kind", [](Project& p) { SetFlags(p, ProjectFlag::IgnoresOwnKind); }, false},
        {"two that hit nothing", [](Project& p) { ClearFlags(p, ProjectFlag::HitsOthers); }, false},
    };
    for (const Case& each : cases) {
        Project& cube = Weightless(Spawn("cube", {}));
        Project& pebble = Weightless(Spawn("pebble", {-10.5f, 0, 0}));
        pebble.HitCallback = NoteHit<true>;
        each.Prepare(cube);
        each.Prepare(pebble);
        Hits.clear();
        CollideFrom(pebble, {-13, 0, 0});
        EXPECT_EQ(!Hits.empty(), each.Collides) << each.What;
        FreeProject(cube);
        FreeProject(pebble);
    }
}

// The first shared cell claims the pair while it is apart. A contact in a cell between makes its footprints meet in
// the next shared one, where it is not tested again: the pebble does not learn that it stands by the cube.
TEST_F(Collision, APairApartInItsFirstSharedCellIsNotTestedInALaterOne) {
    static Project* pebble;
    pebble = &Weightless(Spawn("pebble", {100, 0, 1024}));
    const Project& cube = Fixed(Spawn("cube", {300, 0, 1024}));
    Fixed(Spawn("wall", {1500, 0, 500}));
    Project& shot = Shot({1502, 0, 500}, {12, 0, 0});
    shot.HitCallback = [](Project&, Project*, float, const Vec3*, const Vec3*) {
        pebble->Velocity = {-250, 0, 0};
        return true;
    };
    CollideFrom(shot, {1490, 0, 500});
    EXPECT_EQ(pebble->Velocity.X, -250);
    EXPECT_NE(pebble->StoodOnProject, cube.ProInx);
}

// Two projects of one type are tested both ways round, unless a face without area has ended their test.
TEST_F(Collision, AFaceWithoutAreaEndsTheWholeTestOfAPair) {
    const auto contacts = [](const char* first, const char* second) {
        Project& still = Weightless(Spawn(first, {}));
        Project& comer = Weightless(Spawn(second, {-15, 0, 0}, {3, 0, 0}));
        CollideFrom(comer, {-18, 0, 0});
        const int count = ToInt(still.ContactCount + comer.ContactCount);
        FreeProject(still);
        FreeProject(comer);
        return count;
    };
    EXPECT_GT(contacts("cube", "cube"), contacts("cube", "cube2"));
    EXPECT_GT(contacts("flawed", "flawed2"), 0);
    EXPECT_EQ(contacts("flawed", "flawed"), contacts("flawed", "flawed2"));
}
