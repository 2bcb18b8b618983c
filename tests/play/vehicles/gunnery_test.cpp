// Aiming and firing from turrets and emplacements.
#include "actors/creation.h"
#include "support/proving_ground.h"
#include "world/hierarchy.h"

#include <gtest/gtest.h>

namespace {

using enum ActorType;

constexpr PlayerInput kFire{.Buttons = Button::Fire};

TEST(Gunnery, BarrelsStopAtTheirBounds) {
    // As sines of the elevation.
    const struct {
        ActorType Type;
        // The index of the part that carries the barrel and is raised and lowered with it.
        int Holder;
        // 0.8 is about 53 degrees up, and -0.2 about 12 degrees down.
        float Highest, Lowest;
        float Slack = 0.01f;
    } guns[] = {
        {Car, 7, 0.8f, -0.2f},    {Tank, 5, 0.8f, -0.1f},     {Tank2, 5, 0.8f, -0.1f},        {Tank3, 5, 0.8f, -0.1f},
        {AaGun3, 2, 0.8f, -0.2f}, {ZeppeGun, 2, 0.8f, -0.2f}, {GgGun, 2, 0.6f, -0.6f, 0.06f}, {BunkerS, 2, 0.2f, -0.1f},
    };
    ProvingGround ground;
    for (const auto& gun : guns) {
        SCOPED_TRACE(GetShipTypeName(gun.Type));
        Player& vehicle = ground.Drive(gun.Type);
        // Up.R has a positive Y on an upright body although Y grows downwards, so a raised barrel
        // gives a negative product and the sign is turned round.
        const auto elevation = [&] { return -Dot(PartOf(vehicle, gun.Holder).Dof.R, BodyOf(vehicle).Up.R); };
        ground.Run(100, {.Pitch = -kFullAim});
        EXPECT_NEAR(elevation(), gun.Highest, gun.Slack);
        ground.Run(100, {.Pitch = kFullAim});
        EXPECT_NEAR(elevation(), gun.Lowest, gun.Slack);
        // A heading below -0.7 in Z is more than 134 degrees off the start, so these guns are not
        // held to a narrow arc.
        const auto pointsBack = [&] { return PartOf(vehicle, gun.Holder).Dof.R.Z < -0.7f; };
        EXPECT_TRUE(ground.RunUntil(pointsBack, 200, {.Turn = kFullAim / 4}));
        ground.Abandon(vehicle);
    }

    // This one is bounded sideways instead. However long it is turned it stops at 2.6 radians,
    // about 149 degrees, where the cosine is about -0.86.
    Player& bunker = ground.Drive(BunkerL);
    ground.Run(100, {.Turn = kFullAim});
    EXPECT_NEAR(PartOf(bunker, 1).Dof.R.Z, Cos(2.6f), 0.001f);
}

TEST(Gunnery, EachGunFiresItsOwnAmmunitionUntilThatIsSpent) {
    const struct {
        ActorType Type;
        const char* Shot;
        // The store this gun draws on, or null for a gun that fires without using any.
        int16_t Player::*Spends;
    } guns[] = {
        {Car, "GunShot", &Player::Bullets},    {Tank, "STShot", &Player::HeavyAmmo},
        {Tank2, "STShot", &Player::HeavyAmmo}, {Tank3, "firecoll", &Player::FuelAmmo},
        {GgGun, "STShot", &Player::HeavyAmmo}, {AaGun3, "GunShot2", nullptr},
        {ZeppeGun, "GunShot2", nullptr},       {BunkerS, "GunShot", nullptr},
    };
    ProvingGround ground;
    for (const auto& gun : guns) {
        SCOPED_TRACE(GetShipTypeName(gun.Type));
        Player& vehicle = ground.Drive(gun.Type);
        ground.Run(10, {.Pitch = -kFullAim / 2});
        const auto fires = [&] { return ground.RunUntil([&] { return CountProjects(gun.Shot) > 0; }, 150, kFire); };
        // All three stores are emptied, so a gun that drew on the wrong one would be found out. A
        // gun without a store has to fire even so.
        vehicle.Bullets = vehicle.HeavyAmmo = vehicle.FuelAmmo = 0;
        if (gun.Spends) {
            EXPECT_FALSE(fires());
            vehicle.*gun.Spends = 2;
        }
        EXPECT_TRUE(fires());
        ground.Run(150, kFire);
        // The bits joined together are zero only if each count is zero, so this also catches a
        // store that went below zero.
        EXPECT_EQ(vehicle.Bullets | vehicle.HeavyAmmo | vehicle.FuelAmmo, 0);
        ground.Abandon(vehicle);
        // Several guns share a kind of shot and the count covers the whole world, so a shot still
        // in flight would pass for the next gun's.
        ASSERT_TRUE(ground.RunUntil([&] { return CountProjects(gun.Shot) == 0; }, 400));
    }
}

TEST(Gunnery, TwinBarrelsRecoilInTurnAndComeBackToRest) {
    ProvingGround ground;
    Player& gun = ground.Drive(AaGun3);
    // A barrel at rest has its Z at 3 and recoil pulls it back, so the depth is 0 at rest and
    // grows with the recoil.
    const auto depthOf = [&](int barrel) { return 3 - PartOf(gun, barrel).Position.R.Z; };
    for (const int barrel : {3, 4, 3}) {
        ground.Run(1, kFire);
        ground.Run(3);
        EXPECT_GT(depthOf(barrel), 10);
        EXPECT_FLOAT_EQ(depthOf(barrel == 3 ? 4 : 3), 0);
        // Two intervals let the barrel return fully and the gun get ready, so the next single tick
        // of fire goes to the other barrel.
        ground.Run(2 * gun.FireInterval);
    }
}

TEST(Gunnery, ATanksShellWrecksATruck) {
    ProvingGround ground;
    Player& tank = ground.Drive(Tank2);
    ground.MakeVehicle(Truck, tank.StartPosition + Vec3{0, 0, 350});
    EXPECT_TRUE(ground.RunUntil([] { return !Play::Find(Truck); }, 40, kFire));
    // The shell bursts 350 units ahead, and that must cost the tank that fired it nothing.
    EXPECT_EQ(tank.HitPoints, tank.MaxHitPoints);
}

} // namespace
