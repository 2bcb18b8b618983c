// Getting about on land and water, through the tick's input.
#include "actors/creation.h"
#include "base/text.h"
#include "game/session/riding.h"
#include "platform/media/sound_channels.h"
#include "script/ai/ai_creation.h"
#include "support/actors.h"
#include "support/proving_ground.h"
#include "world/hierarchy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum ActorType;

constexpr PlayerInput kAhead{.Forward = kFullMove};
constexpr PlayerInput kBack{.Forward = -kFullMove};

// No frame is drawn, so a sound that has ended still counts; a loop that has been stopped does not.
int TimesPlayed(const Project& body, const char* sound) {
    return std::ranges::count_if(VChaList, [&](const VCha& channel) {
        // The backslash ties the match to the whole file name, so a longer name that merely ends
        // in the same letters is not counted.
        return channel.Project == &body && EndsWithNoCase(channel.Sound->Name, Format("\\%s.wav", sound));
    });
}

TEST(Driving, EveryDrivenTypeMakesWaySteersStopsAndReverses) {
    const struct {
        ActorType Type;
        // Zero for the types that stay in gear 0 even at full speed.
        int TopGear;
        // A floor for the speed along Z after the run ahead, in units per tick; it is not the top
        // speed itself.
        float LeastSpeed;
    } cases[] = {
        {Car, 3, 6},        {Truck, 3, 5},     {Mercedes, 3, 6}, {Motorcycle, 3, 6}, {Tank, 0, 4},
        {Tank2, 0, 4},      {Tank3, 0, 7},     {WoodBoat, 0, 3}, {TorpBoat, 0, 4},   {Submarine, 0, 2.5},
        {Battleship, 0, 2}, {AcCarrier, 0, 4}, {Train, 0, 3},
    };
    ProvingGround ground;
    for (const auto& [type, topGear, leastSpeed] : cases) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& vehicle = ground.Drive(type);
        const Project& body = BodyOf(vehicle);
        ground.Run(320, kAhead);
        EXPECT_EQ(body.Gear, topGear);
        EXPECT_GT(body.Velocity.Z, leastSpeed);

        // The vehicle sets out along +Z, and a positive Side swings it towards -X. A heading of
        // -0.5 in X is about 30 degrees of turn.
        EXPECT_TRUE(
            ground.RunUntil([&] { return body.Dof.R.X < -0.5f; }, 150, {.Side = kFullMove, .Forward = kFullMove}));
        // With no input the vehicle must roll to a stop by itself and drop back to gear 0.
        EXPECT_TRUE(ground.RunUntil([&] { return Length(Flat(body.Velocity)) < 0.05f; }, 900));
        EXPECT_EQ(body.Gear, 0);
        // Measured along the vehicle's own heading, because after the turn it no longer faces
        // along Z. A negative product means it is moving backwards.
        EXPECT_TRUE(ground.RunUntil([&] { return Dot(body.Velocity, body.Dof.R) < -0.4f; }, 200, kBack));
        EXPECT_EQ(vehicle.HitPoints, vehicle.MaxHitPoints);
        // All types share one ground, so each is given up before the next is driven.
        ground.Abandon(vehicle);
    }
}

TEST(Driving, PullingBackBrakesAndThenReverses) {
    ProvingGround ground;
    Player& bike = ground.Drive(Motorcycle);
    const Project& body = BodyOf(bike);
    ground.Run(200, kAhead);
    // Waits until the pull has reached the bike's own control value. At that moment it is still
    // rolling forward with no drive, which tells braking from reversing.
    ASSERT_TRUE(ground.RunUntil([&] { return bike.Forward < 0; }, 30, kBack));
    EXPECT_GT(body.Velocity.Z, 1);
    EXPECT_EQ(body.Drive, 0);
    EXPECT_TRUE(ground.RunUntil([&] { return body.Velocity.Z <= 0; }, 65, kBack));
    ground.Run(200, kBack);
    // Reverse drive comes in after the bike has stopped, and settles at -0.4 although the input is
    // held at full.
    EXPECT_FLOAT_EQ(body.Drive, -0.4f);
}

TEST(Driving, AtTopSpeedNoVehiclePassesThroughAPerson) {
    ProvingGround ground;
    for (const ActorType type : {Car, Mercedes, Motorcycle}) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& vehicle = ground.Drive(type);
        const Project& body = BodyOf(vehicle);
        ground.Run(500, kAhead);
        // Each is reached at another point of the vehicle's step.
        for (int lead = 0; lead < 10; ++lead) {
            // These types cover more than 6 units a tick at speed. Ten distances, each one unit
            // further, put the person at different places within that step, so a hit test that
            // looks only at where the vehicle ends each tick would miss some of them.
            Player& victim = AddPuppet(Vakt1, body.Position.R + body.Dof.R * (150.0f + lead));
            EXPECT_TRUE(ground.RunUntil([&] { return victim.Health <= 0; }, 50, kAhead)) << lead;
            // Takes the victim away before the next is placed. The reference must not be used
            // after this, while the vehicle keeps its speed for the next round.
            DeletePlayer(&victim, Record::Free);
        }
        ground.Abandon(vehicle);
    }
}

TEST(Driving, TanksTurnOnTheSpotWithTheirTracksRunningAgainstEachOther) {
    ProvingGround ground;
    for (const ActorType type : {Tank, Tank2, Tank3}) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& tank = ground.Drive(type);
        const Project& body = BodyOf(tank);
        const Vec3 start = body.Position.R;
        // Adds up one V coordinate from each face of the part, so the sum changes as the texture
        // slides along the track.
        const auto scroll = [&](int part) {
            GetObjects(PartOf(tank, part));
            float sum = 0;
            for (const Face* face : PartOf(tank, part).Large()->Faces) sum += face->TexCoord[0].V;
            return sum;
        };
        const float left = scroll(2), right = scroll(3);
        ground.Run(10, {.Side = kFullMove});
        // The product is negative only if the two sums moved in opposite directions: +0.5 and -0.5
        // give -0.25. A track that stands still gives 0 and fails as well.
        EXPECT_LT((scroll(2) - left) * (scroll(3) - right), 0);
        // Past -0.95 in Z the tank has turned more than 160 degrees from its first heading, and it
        // must still be within 5 units of where it began.
        EXPECT_TRUE(ground.RunUntil([&] { return body.Dof.R.Z < -0.95f; }, 150, {.Side = kFullMove}));
        EXPECT_LT(Distance(body.Position.R, start), 5);
        ground.Abandon(tank);
    }
}

TEST(Driving, TheEngineStartsRunsDryAndStopsWithItsSounds) {
    ProvingGround ground;
    Player& car = ground.MakeVehicle(Car, {});
    const Project& body = BodyOf(car);
    ForceChangeVehicle(ground.Hero(), &car, Boarding::Real);
    EXPECT_EQ(TimesPlayed(body, "vcastart"), 1);
    // The throttle is held from the first tick, yet there is no drive until the starter has
    // finished. That happens within the two ticks after these 67, and the engine's loop begins
    // with it.
    ground.Run(67, kAhead);
    EXPECT_EQ(body.Drive, 0);
    EXPECT_EQ(TimesPlayed(body, "vcareng"), 0);
    ground.Run(2, kAhead);
    EXPECT_GT(body.Drive, 0);
    EXPECT_EQ(TimesPlayed(body, "vcareng"), 1);

    ground.Run(5, {.Turn = kFullAim});
    EXPECT_EQ(TimesPlayed(body, "vtantur"), 1);
    // Use gets the driver out, which must end both loops at once. Neither count can be negative,
    // so a sum of zero proves both are gone.
    ground.Run(1, {.Buttons = Button::Use});
    EXPECT_EQ(VehicleOf(ground.Hero()), nullptr);
    EXPECT_EQ(TimesPlayed(body, "vcareng") + TimesPlayed(body, "vtantur"), 0);
    EXPECT_EQ(TimesPlayed(body, "vcaengof"), 1);

    ASSERT_TRUE(ground.Board(car));
    // Set after boarding, so the engine starts as usual and then runs out on the way. The fuel has
    // to stop at exactly 0 and not go below it.
    car.Fuel = 0.01f;
    ground.Run(300, kAhead);
    EXPECT_EQ(car.Fuel, 0);
    EXPECT_LT(Length(Flat(body.Velocity)), 0.01f);
    EXPECT_EQ(TimesPlayed(body, "vcareng"), 0);
    EXPECT_EQ(TimesPlayed(body, "vcanofeu"), 1);

    ground.Run(1, {.Buttons = Button::Use});
    // Boarding with an empty tank plays the sound of a failed start and must leave the engine's
    // flag clear.
    ASSERT_TRUE(ground.Board(car));
    EXPECT_EQ(TimesPlayed(body, "vcanost"), 1);
    EXPECT_FALSE(car.SoundFlags.Has(VehicleSoundFlag::EngineRunning));
}

// The trigger lets the fire bit through once in each interval, which the test skips.
TEST(Driving, AGunsLoopRunsUntilTheTriggerIsLetGoThoughTheAmmunitionRunsOut) {
    ProvingGround ground;
    Player& tank = ground.Drive(Tank3);
    const Project& body = BodyOf(tank);
    constexpr PlayerInput kTrigger{.Buttons = Button::Fire};
    // Two rounds, one for each tick with the trigger held, so the second tick empties the gun
    // while the trigger is still down.
    tank.FuelAmmo = 2;
    ground.Run(1, kTrigger);
    EXPECT_EQ(TimesPlayed(body, "vtaffire"), 1);

    // Makes the last shot look long past, so the gun may fire again on the next tick.
    tank.LastShot = 0;
    ground.Run(1, kTrigger);
    EXPECT_EQ(tank.FuelAmmo, 0);
    // The loop belongs to the trigger and not to the ammunition: it is still playing with nothing
    // left, beside the sound for an empty gun, and stops on the first tick without the button.
    EXPECT_EQ(TimesPlayed(body, "vtaffire"), 1);
    EXPECT_GT(TimesPlayed(body, "vtaffiou"), 0);
    ground.Run(1);
    EXPECT_EQ(TimesPlayed(body, "vtaffire"), 0);
    EXPECT_FALSE(tank.SoundFlags.Has(VehicleSoundFlag::GunFiring));
}

TEST(Trains, TheGoodsTrainPullsItsWagons) {
    ProvingGround ground;
    Player& train = ground.Drive(Train);
    const Project& lastWagon = PartOf(train, 15);
    ground.Run(300, kAhead);
    // A slight steer puts the train into a bend, where wagons that did not follow properly would
    // drift out of line.
    ground.Run(200, {.Side = 1, .Forward = kFullMove});
    EXPECT_GT(Distance(lastWagon.Position.R, train.StartPosition), 800);
    // The spacings add up to 358 along the train. The straight distance is shorter in a bend, and
    // the 25 allows for that.
    EXPECT_NEAR(Distance(lastWagon.Position.R, BodyOf(train).Position.R), 63 + 43 + 25 + 82 + 63 + 82, 25);
    EXPECT_NEAR(lastWagon.Position.R.Y, BodyOf(train).Position.R.Y, 4);
    EXPECT_GT(lastWagon.Up.R.Y, 0.95f);
}

// As when it is driven hard into a slope: its wheels have gone so deep that the land no longer meets them.
TEST(Trains, ALocomotiveWhoseWheelsHaveSunkRestsOnItsFrame) {
    ProvingGround ground;
    Player& train = ground.MakeVehicle(Train, ProvingGround::StartOf(Train));
    Project& locomotive = BodyOf(train);
    ground.Run(100);
    const float settled = locomotive.Position.R.Y;
    // Y grows downwards, so adding 6 pushes the locomotive into the ground.
    SetProjectPosition(locomotive, locomotive.Position.R + Vec3{0, 6, 0});
    ground.Run(200);
    EXPECT_LT(locomotive.Position.R.Y, settled + 6); // no deeper than it was put
    EXPECT_EQ(train.HitPoints, train.MaxHitPoints);
}

TEST(Trains, TheSceneryTrainCarriesItsRidersAndTheirRoutes) {
    constexpr float kSpeed = 2;
    constexpr int kTicks = 300;
    ProvingGround ground;
    Player& train = ground.MakeVehicle(STrain, {});
    Project& locomotive = BodyOf(train);
    const Vec3 onWagon = WorldPositionOf(PartOf(train, 2)) + Vec3{-8, -30, -40};
    // Both route points are world positions on the wagon, so they are right only while the wagon
    // stands still or the route is moved along with it.
    const AI& guard = CreateAI("vakt1.1", AIMode::Guard, 1, {onWagon, onWagon + Vec3{0, 0, 20}});
    ground.Run(40);

    // As a level's script would.
    locomotive.GravityFactor = locomotive.DragAlong = 0;
    SetFlags(locomotive, ProjectFlag::Moving);
    locomotive.Velocity = {0, 0, kSpeed};
    ground.Run(kTicks);
    // 2 units a tick for 300 ticks makes 600. The guard and his route must both have moved that
    // far, or he would walk back towards a place the train has left.
    EXPECT_NEAR(BodyOf(guard).Position.R.Z - onWagon.Z, kSpeed * kTicks, 40);
    EXPECT_NEAR(guard.Route[0].Z - onWagon.Z, kSpeed * kTicks, 40);
    // Nobody drives this train, so its drive has to follow from its movement. One running sound
    // shows that the loop is not started afresh each tick.
    EXPECT_EQ(locomotive.Drive, 1);
    EXPECT_EQ(TimesPlayed(locomotive, "vwagrun"), 1);
}

} // namespace
