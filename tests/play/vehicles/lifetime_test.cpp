// Every type of vehicle from its creation to its removal.
#include "actors/creation.h"
#include "actors/vehicles/vehicle_damage.h"
#include "game/flow/saved_game.h"
#include "game/session/riding.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "support/proving_ground.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"
#include "world/lighting.h"

#include <gtest/gtest.h>

namespace {

using enum ActorType;

struct Build {
    ActorType Type;
    // What nProjects and the list of bumpers should hold for one vehicle built in daylight. In the
    // dark lamps are added: the car then has 12 parts instead of 10, the motorcycle 10 instead of
    // 9.
    int Parts, Bumpers;
};

constexpr Build kBuilds[] = {
    {Car, 10, 4},        {Car2, 10, 4},       {Truck, 6, 4},      {Mercedes, 6, 4},  {Motorcycle, 9, 4},
    {Tank, 6, 4},        {Tank2, 7, 4},       {Tank3, 7, 4},      {AcCarrier, 5, 3}, {Battleship, 7, 6},
    {BattleshipA, 7, 6}, {BattleshipG, 7, 6}, {Submarine, 10, 6}, {TorpBoat, 9, 6},  {WoodBoat, 7, 3},
    {Plane, 10, 3},      {Plane2, 11, 3},     {Zeppelin, 3, 0},   {ZeppelinP, 3, 0}, {AaGun3, 5, 0},
    {PlaneGun, 5, 0},    {ZeppeGun, 5, 0},    {GgGun, 4, 0},      {BunkerS, 4, 0},   {BunkerL, 4, 0},
    {Train, 20, 19},     {STrain, 47, 0},
};

// Ticks after which the last remains of any type listed here must be gone.
constexpr int kLongestWreck = 370;

int CountActive() {
    int count = 0;
    ForEachActiveProject([&](const Project&) { ++count; });
    return count;
}

// Strikes through the body's callback with no other project, point or normal, so the handler has
// to cope with null for all three.
void Hurt(Player& vehicle, float damage) {
    Project& body = BodyOf(vehicle);
    body.HitCallback(body, nullptr, damage, nullptr, nullptr);
}

TEST(VehicleLifetime, EveryTypeRestsForAMinuteAndLeavesNothingBehindWhenDestroyed) {
    ProvingGround ground;
    // Taken before the first vehicle and compared after each one, so anything left behind shows up
    // under the type that left it.
    const int projects = CountActive();
    for (const Build& build : kBuilds) {
        SCOPED_TRACE(GetShipTypeName(build.Type));
        Player& vehicle = ground.MakeVehicle(build.Type, ground.StartOf(build.Type));
        const Project& body = BodyOf(vehicle);
        const Vec3 start = body.Position.R;
        ResumePlayer(vehicle);
        ground.Run(SecondsToTicks(60));

        // The scenery train's cargo is drawn by lot.
        EXPECT_NEAR(vehicle.nProjects, build.Parts, build.Type == STrain ? 8 : 0);
        // The list is shared by all vehicles. It matches a single type because the one before has
        // already been wrecked and its bumpers removed.
        EXPECT_EQ(bumperlist.size(), build.Bumpers);
        EXPECT_EQ(vehicle.HitPoints, vehicle.MaxHitPoints);
        EXPECT_LT(Length(Flat(body.Position.R - start)), 5);
        // Vehicles on the ground may settle by 2 units; the others get 15.
        EXPECT_NEAR(body.Position.R.Y, start.Y, IsGroundVehicleType(build.Type) ? 2 : 15);
        EXPECT_GT(body.Up.R.Y, 0.96f);

        Hurt(vehicle, 5000);
        // Checked before another tick runs: the bumpers have to go with the hit itself, so that
        // nothing can run into those of a wreck.
        EXPECT_TRUE(bumperlist.empty());
        ground.Run(1);
        EXPECT_EQ(nNotUsedPlayers(), 0);
        ground.Run(kLongestWreck);
        EXPECT_EQ(CountActive(), projects);
    }
}

TEST(VehicleLifetime, EveryTypeGoesOnFromASavedGame) {
    ProvingGround ground;
    for (const Build& build : kBuilds) {
        SCOPED_TRACE(GetShipTypeName(build.Type));
        ground.Drive(build.Type);
        ground.Run(60, {.Forward = kFullMove});
        ASSERT_TRUE(SaveGame("sg1.dat"));
        ground.Run(5, {.Forward = kFullMove});
        // Where five ticks with this input lead from the moment of saving. After loading, the same
        // five ticks must end within 5 units of it.
        const Vec3 expected = WorldPositionOf(ground.Body());

        LoadGame("sg1.dat");
        // Loading rebuilds the players, so the vehicle is found again through the hero instead of
        // keeping a reference from before.
        Player* vehicle = VehicleOf(ground.Hero());
        ASSERT_NE(vehicle, nullptr);
        ground.Run(5, {.Forward = kFullMove});
        EXPECT_LT(Distance(WorldPositionOf(ground.Body()), expected), 5);
        ground.Run(200, {.Forward = kFullMove});
        EXPECT_EQ(vehicle->HitPoints, vehicle->MaxHitPoints);
        // Catches bumpers lost in loading as well as bumpers added a second time on top of the old
        // ones.
        EXPECT_EQ(bumperlist.size(), build.Bumpers);
        ground.Abandon(*vehicle);
    }
}

TEST(VehicleLifetime, AWreckTakesItsMountedGunAndItsPassengersWithIt) {
    ProvingGround ground;
    CreateAI("batlshig.1", AIMode::Guard, 1, {{10500, -36, 0}, {10500, -36, 500}});
    // The gun comes with the ship and was not asked for by name. An empty AI list afterwards shows
    // that whoever manned either of them went too.
    ASSERT_NE(Play::Find(GgGun), nullptr);
    Hurt(*Play::Find(BattleshipG), 5000);
    ground.Run(1);
    EXPECT_EQ(AIList, nullptr);

    Player& submarine = ground.MakeVehicle(Submarine, ground.kOpenSea);
    // The hero sits at the gun, not in the submarine, so his death has to be passed on through the
    // mounted gun.
    ForceChangeVehicle(ground.Hero(), Play::Find(PlaneGun), Boarding::Real);
    Hurt(submarine, 5000);
    ground.Run(1);
    EXPECT_EQ(nNotUsedPlayers(), 0);
    EXPECT_EQ(ground.Hero().Health, 0);
    // His body must be let go from the wreck, or it would still hang on a mother that is being
    // removed.
    EXPECT_EQ(ground.Body().Mother, nullptr);
}

TEST(VehicleLifetime, SomethingStuckToAWreckIsNoPassenger) {
    ProvingGround ground;
    Player& truck = ground.MakeVehicle(Truck, {});
    Project& round = GetProject("gasamo");
    SetOwner(round, &ground.Hero());
    // The round is a child of the truck and the hero is its owner, which could be mistaken for a
    // passenger's place if the wreck looked at owners alone.
    BindChildToProject(BodyOf(truck), round);
    Hurt(truck, 5000);
    EXPECT_EQ(ground.Hero().Health, 100);
}

TEST(VehicleLifetime, ABadlyDamagedVehicleBurnsDownButForTheHeavyGun) {
    ProvingGround ground;
    Player& tank = ground.Drive(Tank);
    Player& gun = ground.MakeVehicle(GgGun, {});
    tank.HitPoints = gun.HitPoints = 5;
    ground.Run(60, {.Forward = kFullMove});
    // Three points in 60 ticks is one every 20. At that rate the last of the five goes at tick
    // 100, which the 41 ticks below just pass.
    EXPECT_EQ(tank.HitPoints, 2);
    // The throttle was held all along, so a burning tank gives its driver no drive.
    EXPECT_EQ(BodyOf(tank).Drive, 0);
    ground.Run(41, {.Buttons = Button::Fire});
    EXPECT_EQ(Play::Find(Tank), nullptr);
    EXPECT_EQ(gun.HitPoints, 5);
}

TEST(VehicleLifetime, ACarDrivenIntoTheSeaSinksWithoutABlast) {
    ProvingGround ground;
    Player& car = ground.MakeVehicle(Car, {0, 0, 6000});
    const Project& body = BodyOf(car);
    ASSERT_TRUE(ground.Board(car));
    ASSERT_TRUE(ground.RunUntil([] { return !Play::Find(Car); }, 600, {.Forward = kFullMove}));
    // The body outlasts its player: it is still drawn and lies below the surface, Y growing
    // downwards, after the car can no longer be found.
    EXPECT_GT(body.Position.R.Y, 5);
    EXPECT_EQ(CountProjects("chock"), 0);
    EXPECT_TRUE(body.Flags.Has(ProjectFlag::Drawn));
}

TEST(VehicleLifetime, HeadlightsAreFittedOnlyInTheDarkAndShineForADriver) {
    ProvingGround ground;
    Player& dayCar = ground.Drive(Car);
    // Darkened after the car was made. Its last part must not become a lamp, since lamps are
    // fitted when a vehicle is built and not added later.
    AmbientColour = {0.5f, 0.5f, 0.5f};
    ground.Run(1);
    EXPECT_FALSE(PartOf(dayCar, dayCar.nProjects - 1).Flags.Has(ProjectFlag::FlareSource));
    ground.Abandon(dayCar);

    for (const auto& [type, parts] : {std::pair{Car, 12}, {Motorcycle, 10}}) {
        Player& vehicle = ground.Drive(type);
        ASSERT_EQ(vehicle.nProjects, parts);
        // Lamps are added last, so the final part is one of them.
        const Project& light = PartOf(vehicle, parts - 1);
        EXPECT_TRUE(light.Flags.HasAll(ProjectFlag::Drawn | ProjectFlag::FlareSource));
        // Use gets the driver out, and the lamp must then neither be drawn nor give a flare.
        ground.Run(2, {.Buttons = Button::Use});
        EXPECT_FALSE(light.Flags.Has(ProjectFlag::Drawn | ProjectFlag::FlareSource));
        ground.Abandon(vehicle);
    }
}

} // namespace
