// What each kind of hit costs a vehicle.
#include "actors/effects/scenery.h"
#include "actors/vehicles/vehicle_damage.h"
#include "actors/weapons/weapon_table.h"
#include "game/session/riding.h"
#include "support/proving_ground.h"
#include "world/landscape.h"

#include <gtest/gtest.h>

namespace {

// Every hit starts again from this figure, so no row depends on the one before it. It is above
// each listed loss except the last, which takes all of it.
constexpr int16_t kHitPoints = 2000;

TEST(VehicleDamage, DependsOnWhatHitsAndHowHard) {
    ProvingGround ground;
    Player& car = ground.MakeVehicle(ActorType::Car, {});
    Player& boat = ground.MakeVehicle(ActorType::WoodBoat, ground.kOpenSea);
    ResumePlayer(car);
    car.ArmourClass = ArmourClass::Light;

    Project& land = *Pro[gLandScape];
    Project& rock = GetProject("boulder");
    Project& fence = GetProject("fence");
    Project& probe = GetProject("lof");
    const auto shot = [](Flags<ShotBit> kind, Player* owner) -> Project& {
        Project& project = GetProject("GunShot");
        project.ShotKind = kind;
        project.ContactDamage = 25;
        SetOwner(project, owner);
        return project;
    };
    // Worked out from the same armour class the car is given above. The impact of 900 plays no
    // part in what a bullet costs; its contact damage of 25 does.
    const int bulletDamage = ToInt(25 * GetArmourFactor(0, ArmourClass::Light));
    // At zero the bullet row would pass even if bullets did nothing, and could not be told from
    // the car's own bullet.
    ASSERT_GT(bulletDamage, 0);

    const struct {
        const char* What;
        Player& Vehicle;
        Project& Other;
        float Impact;
        int Damage;
        // The value DamageVehicle should return. It is separate from the loss: the fence costs 20
        // points and still gives false, while a soft landing costs nothing and gives true.
        bool Responds = true;
    } hits[] = {
        {"a soft landing", car, land, 7, 0},
        {"a hard landing", car, land, 9, 4},
        {"a crash", car, land, 31, 1000},
        {"running aground", boat, land, 31, 0},
        {"a nudge", car, rock, 9, 0},
        {"ramming", car, rock, 41, 20},
        {"a fence", car, fence, 41, 20, false},
        {"a line-of-fire probe", car, probe, 41, 0, false},
        {"a bullet", car, shot(ShotBit::Projectile, &ground.Hero()), 900, bulletDamage},
        {"its own bullet", car, shot(ShotBit::Projectile, &car), 900, 0},
        {"a shell, before it explodes", car, shot(ShotBit::Projectile | ShotBit::Explosion, nullptr), 900, 0},
        {"more than 16 bits hold", car, rock, 2 * 65540.0f, kHitPoints},
    };
    // Ramming at 41 costs 20, half the impact rounded down. The last row's 131080 halves to 65540,
    // which cut to 16 bits would be 4, so a loss of all 2000 points shows that the damage is
    // limited before it is narrowed.
    for (const auto& hit : hits) {
        const Vec3 point, normal{0, 1, 0};
        hit.Vehicle.HitPoints = kHitPoints;
        EXPECT_EQ(DamageVehicle(BodyOf(hit.Vehicle), &hit.Other, hit.Impact, &point, &normal), hit.Responds)
            << hit.What;
        EXPECT_EQ(kHitPoints - hit.Vehicle.HitPoints, hit.Damage) << hit.What;
    }
}

TEST(VehicleDamage, ATrainShrugsOffRammingButNotTheGround) {
    ProvingGround ground;
    Player& train = ground.MakeVehicle(ActorType::Train, {});
    Project& locomotive = BodyOf(train);
    const auto hit = [&](Project& other, float impact) {
        const Vec3 point;
        // Goes through the body's own callback, so the train's handler is tested as the game would
        // reach it.
        locomotive.HitCallback(locomotive, &other, impact, &point, &point);
    };
    hit(GetProject("boulder"), 500);
    hit(*Pro[gLandScape], 2);
    EXPECT_EQ(train.HitPoints, train.MaxHitPoints);
    // The limit for the ground lies between 2 and 2.1, and past it the train loses everything at
    // once instead of by degrees.
    hit(*Pro[gLandScape], 2.1f);
    EXPECT_EQ(train.HitPoints, 0);
    // Wrecked before its wagons were due.
    ground.Run(2);
    EXPECT_EQ(CountProjects("gwagon"), 0);
}

} // namespace
