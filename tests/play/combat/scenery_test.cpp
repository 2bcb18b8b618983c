// Scenery that shatters, topples and explodes, and the reach of a blast.
#include "actors/effects/explosion.h"
#include "actors/effects/fire.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "support/proving_ground.h"
#include "world/hierarchy.h"
#include "world/object_database.h"

#include <gtest/gtest.h>

namespace {

constexpr PlayerInput kAhead{.Forward = kFullMove};

bool IsWhole(const Project& scenery) { return scenery.Flags.HasAll(ProjectFlag::Drawn | ProjectFlag::CanBeHit); }

// Near the camera and with its meshes, as if it had been drawn.
Project& MakeInSight(const char* name, Vec3 place) {
    // The camera goes 50 above the scenery and 200 behind it. Each call moves it, so it ends up at
    // the scenery made last.
    Project& scenery = ProvingGround::MakeScenery(name, place);
    GetObjects(scenery);
    SetProjectPosition(Camera(), scenery.Position.R + Vec3{0, -50, -200});
    return scenery;
}

// The type of the charge decides how far the blast reaches, while the damage comes from the
// caller. Explode is called directly, so nothing has to be hit.
void Blast(Vec3 centre, int16_t damage, const char* type = "STShot") {
    Project& charge = GetProject(type);
    SetProjectPosition(charge, centre);
    charge.ShotKind = ShotBit::Projectile | ShotBit::Explosion;
    charge.ContactDamage = damage;
    Explode(charge);
}

TEST(Scenery, ACarDrivesThroughAFenceAndKnocksAPoleOver) {
    ProvingGround ground;
    Player& car = ground.Drive(ActorType::Car);
    const Project& body = BodyOf(car);
    const Project& fence = MakeInSight("fence", car.StartPosition + Vec3{0, 0, 150});
    const Project& pole = MakeInSight("tpole", car.StartPosition + Vec3{0, 0, 260});

    ASSERT_TRUE(ground.RunUntil([&] { return !IsWhole(fence); }, 150, kAhead));
    EXPECT_GT(CountProjects("exptria"), 10);
    ground.Run(2, kAhead);
    EXPECT_GT(body.Velocity.Z, 2);

    // Y grows downward and the pole's Up vector runs from its top to its foot. A negative Y
    // therefore means it has tipped past level, and a Z near -1 that its top points along positive
    // Z, the way the car drove.
    ASSERT_TRUE(ground.RunUntil([&] { return pole.Up.R.Y < 0; }, 150, kAhead));
    EXPECT_LT(pole.Up.R.Z, -0.9f) << "its top lies the way the car went";
    ground.Run(200);
    EXPECT_EQ(CountProjects("fence") + CountProjects("tpole") + CountProjects("exptria"), 0);
}

TEST(Scenery, StandsUpToPersonsLighterVehiclesAndRespawnPlay) {
    ProvingGround ground;
    const Project& fence = MakeInSight("fence", ground.Body().Position.R + Vec3{0, 0, 40});
    ground.Run(100, kAhead);
    EXPECT_TRUE(IsWhole(fence));

    for (const auto& [type, respawn] : {std::pair{ActorType::Motorcycle, false}, {ActorType::Car, true}}) {
        Player& vehicle = ground.Drive(type);
        // Still true after the loop, whose last round sets it, so the barrel below faces its blast
        // of 500 in respawn play as well.
        RespawnMode = respawn;
        Project& pole = MakeInSight("tpole", vehicle.StartPosition + Vec3{0, 0, 60});
        ground.Run(60, kAhead);
        EXPECT_TRUE(IsWhole(pole));
        EXPECT_LT(BodyOf(vehicle).Position.R.Z, pole.Position.R.Z);
        // The pole is freed and the vehicle left, so that neither stands in the way of the next
        // round.
        FreeProject(pole);
        ground.Abandon(vehicle);
    }

    const Project& barrel = MakeInSight("barrel", {});
    Blast(barrel.Position.R + Vec3{40, 0, 0}, 500);
    EXPECT_TRUE(IsWhole(barrel));
}

TEST(Scenery, AShotBarrelSetsOffItsNeighboursAndThrowsABox) {
    ProvingGround ground;
    Player& car = ground.Drive(ActorType::Car);
    // Barrels stand at 0, 100 and 200 along X with the box at 260. Each is near enough to be set
    // off by the one before, while the barrel at -130 is out of reach.
    const Vec3 first = car.StartPosition + Vec3{0, 0, 300};
    Project& target = MakeInSight("barrel", first);
    MoveProject(target, {0, -16, 0}); // up to the guns
    MakeInSight("barrel", first + Vec3{100, 0, 0});
    const Project& last = MakeInSight("barrel", first + Vec3{200, 0, 0});
    const Project& apart = MakeInSight("barrel", first + Vec3{-130, 0, 0});
    const Project& box = MakeInSight("supplies", first + Vec3{260, 0, 0});

    ASSERT_TRUE(ground.RunUntil([&] { return !IsWhole(target); }, 60, {.Buttons = Button::Fire}));
    // The explosions travel from barrel to barrel over several ticks, so the last is still whole
    // when the first breaks.
    EXPECT_TRUE(IsWhole(last));
    // A negative Y velocity is upward, and the positive X checked next leads away from the
    // barrels.
    ASSERT_TRUE(ground.RunUntil([&] { return box.Velocity.Y < 0; }, 30));
    EXPECT_GT(box.Velocity.X, 1);
    EXPECT_FALSE(IsWhole(last));
    EXPECT_TRUE(IsWhole(apart));
}

TEST(Scenery, BurnsDownBlowsUpOnceAndIsGone) {
    ProvingGround ground;
    Project& barrel = MakeInSight("barrel", ground.Body().Position.R + Vec3{0, 0, 200});
    // Few enough to burn away soon: the barrel is whole after 6 ticks and broken after 8.
    barrel.HitPoints = 2;
    BurnProject(barrel);
    ground.Run(6);
    EXPECT_TRUE(IsWhole(barrel));
    ground.Run(2);
    EXPECT_FALSE(IsWhole(barrel));
    ground.Run(200); // its script sets it off once more when it hears of its end
    EXPECT_FALSE(barrel.IsActive());
}

TEST(Scenery, WithHitPointsLosesAShellsDamageToEachUntilItBreaks) {
    ProvingGround ground;
    Player& tank = ground.Drive(ActorType::Tank);
    tank.HeavyAmmo = 10;
    Project& target = MakeInSight("fueltank", tank.StartPosition + Vec3{0, 0, 400});
    int damage = 0;
    // Runs on every tick and notes the damage of a shell while it is in flight, because the shell
    // is gone once it has struck. Pro also holds inactive projects, so these are passed over.
    const auto hit = [&] {
        for (const Project* shell : Pro) {
            if (shell->IsActive() && shell->Dataindex == GetDataIndex("STShot")) damage = shell->ContactDamage;
        }
        return !IsWhole(target) || target.HitPoints < 3000;
    };
    target.HitPoints = 3000;

    constexpr PlayerInput kFire{.Buttons = Button::Fire};
    ASSERT_TRUE(ground.RunUntil(hit, 200, kFire));
    ASSERT_GT(damage, 0);
    EXPECT_EQ(target.HitPoints, 3000 - 2 * damage) << "the hit, and then the blast about it";
    EXPECT_TRUE(IsWhole(target));
    // Exactly what one hit takes away. The target breaks at 0 and its hit points do not go below
    // that, although a blast comes with the hit.
    target.HitPoints = damage;
    ASSERT_TRUE(ground.RunUntil([&] { return !IsWhole(target); }, 300, kFire));
    EXPECT_EQ(target.HitPoints, 0);
    EXPECT_GT(CountProjects("exptria"), 10) << "it shatters";
}

TEST(AreaDamage, GrowsOutwardFromTheEdgeOfItsVictimUpToItsRange) {
    ProvingGround ground;
    Player& truck = ground.MakeVehicle(ActorType::Truck, {});
    const Project& body = BodyOf(truck);
    const struct {
        const char* Charge;
        float Gap; // the root of the squared distance less the squared radius
        int Damage;
    } blasts[] = {{"STShot", 0, 0},   {"STShot", 12, 50}, {"STShot", 25, 100}, {"STShot", 119, 100},
                  {"STShot", 121, 0}, {"Bomb", 18, 50},   {"Bomb", 179, 100},  {"Bomb", 181, 0}};
    for (const auto& [charge, gap, damage] : blasts) {
        truck.HitPoints = 200;
        // Turns the gap back into a distance between centres: a gap of 40 from a radius of 30
        // means 50. Half the damage falls at 12 for the shell and 18 for the bomb, and it ends
        // between 119 and 121 or 179 and 181.
        Blast(body.Position.R + Vec3{Sqrt(Square(gap) + Square(body.Radius)), 0, 0}, 100, charge);
        EXPECT_NEAR(200 - truck.HitPoints, damage, 1) << charge << " at " << gap;
    }
}

// The vehicle takes the blast on its hull alone, and its rider takes one of its own where the seat is in the world.
TEST(AreaDamage, ReachesARiderBesideItButNotFromTheWorldsOrigin) {
    ProvingGround ground;
    const Player& tank = ground.Drive(ActorType::Tank);
    const Project& hero = ground.Body();
    ASSERT_NE(hero.Mother, nullptr);
    // A seated hero's position is relative to the tank and so close to zero. Mistaken for a place
    // in the world, it would put the hero inside this blast.
    Blast({0, -40, 0}, 500);
    EXPECT_EQ(ground.Hero().Health, 100);

    const int16_t hitPoints = tank.HitPoints;
    // The same hero's true place needs WorldPositionOf. The tank loses the 10 exactly once, and
    // the hero less than 10.
    Blast(WorldPositionOf(hero) + Vec3{0, 0, 20}, 10);
    EXPECT_LT(ground.Hero().Health, 100);
    EXPECT_GT(ground.Hero().Health, 90);
    EXPECT_EQ(hitPoints - tank.HitPoints, 10);
}

} // namespace
