/*
 * Puts vehicles, guns and their crews on an otherwise empty island and runs the game until they
 * have done their job. The fixture writes its own startup script and world file, so nothing but
 * the tested posts gets in the way. One test follows routes for a table of vehicles; the others
 * cover aiming, shelling, mounted guns, abandoned vehicles and degenerate input. Waits are bounded
 * by a number of ticks, so a stuck crew fails a test instead of hanging it.
 */
#include "base/text.h"
#include "play/ai/post_fixture.h"
#include "script/ai/ai_orders.h"

using namespace sample;

namespace {

// The island with nothing on it.
class Crews : public PostFixture {
protected:
    Crews() {
        Start([&] {
            ScriptBuilder script;
            script.Function("startup", [&] { SetUpScene(script, Level1()); });
            ASSERT_TRUE(host::WriteFile("LEVEL1\\mainscr.scr", script.Build()));
            const std::string start = WorldText({{"redstart", {0, -3100}, kNorth, 20}}, Land);
            ASSERT_TRUE(host::WriteFile("LEVEL1\\World.DAT", AsBytes(start)));
        });
        // The tests in which the crews have to fight the hero change this to 1.
        Game->Hero().TeamMask = 2;
    }
};

struct Trip {
    sample::Post Post;
    int Segments;
    float Tolerance; // how far from each point it may pass
};

// The ship's five points form a line up the coast, of which it sails three legs. The plane flies
// 11 legs over 10 points, so it also has to get past the wrap to the start.
const Trip kTrips[] = {
    {{"Truck.1", AIMode::Patrol, Circuit({kYard, 550}), 25, 4}, 9, 220},
    {{"Tank.1", AIMode::Patrol, Circuit({kYard, 550}), 25, 6}, 9, 220},
    {{"batlship.1", AIMode::Patrol, {{4400, -3000}, {4500, -1500}, {4400, 0}, {4500, 1500}, {4400, 3000}}, 0, 20},
     3,
     300},
    {{"Plane.1", AIMode::Patrol, Circuit({{0, 0}, 3000}, 10), 900, 1}, 11, 900},
    {{"Zeppelin.1", AIMode::Patrol, Circuit({{0, 0}, 2400}, 12), 800, 20}, 4, 600},
};

class Routes : public Crews, public testing::WithParamInterface<Trip> {};

} // namespace

TEST_P(Routes, AreFollowed) {
    const Trip& trip = GetParam();
    const AI& ai = Add(trip.Post);
    for (int segment = 1; segment <= trip.Segments; ++segment) {
        // The index wraps: with 10 points, leg 10 leads to index 0 and leg 11 to index 1.
        const int index = segment % static_cast<int>(ai.Route.size());
        // Death ends the wait as well, so a lost vehicle fails at the next line instead of after
        // 3000 ticks.
        ASSERT_TRUE(Game->RunUntil([&] { return PlayerIsDead(ai.Player) || ai.RouteIndex == index; }, 3000)) << segment;
        ASSERT_FALSE(PlayerIsDead(ai.Player)) << segment;
        EXPECT_LT(Distance(PositionOf(ai), ai.RoutePoint(0)), trip.Tolerance) << segment;
    }
}

// Test names must not contain a dot, so "Truck.1" becomes "Truck".
INSTANTIATE_TEST_SUITE_P(Crews, Routes, testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string(BeforeDot(info.param.Post.Name)); });

TEST_F(Crews, AGunLeadsAndHitsAMovingTruck) {
    const AI& truck = Add({"Truck.1", AIMode::Patrol, Circuit({kYard, 450}), 25, 3});
    truck.Player->TeamMask = 4;
    // Lets the truck gather speed; at rest it would give the gun nothing to lead.
    Game->Run(200);
    AI& gun = Add({"GGGun.1", AIMode::Guard, {kYard, {kYard.X + 100, kYard.Z}}, 10});
    gun.AimSpread = 0;
    ASSERT_TRUE(Game->RunUntil([&] { return AIHasClearShot(gun); }, 200));
    const Project& target = BodyOf(truck);
    ASSERT_GT(Length(target.Velocity), 1);
    // Projected on the direction of travel, the aim has to lie more than 10 units ahead of the
    // truck.
    EXPECT_GT(Dot(gun.AimPoint - target.Position.R, UnitOr(target.Velocity)), 10);
    EXPECT_TRUE(Game->RunUntil([&] { return truck.Player->HitPoints < truck.Player->MaxHitPoints; }, 1500));
}

TEST_F(Crews, ATankShellsTheHero) {
    Game->Hero().TeamMask = 1;
    PlaceHero({250, -1450});
    // The tank faces -Z with the hero about 650 units away and some 32 degrees to the side, so it
    // has to turn to hit him.
    Add({"Tank.1", AIMode::Guard, {{-100, -900}, {-100, -1000}}, 25});
    EXPECT_TRUE(Game->RunUntil([&] { return HeroIsHurt(); }, 1500));
}

TEST_F(Crews, AShipsGunTakesItsOrdersAndGoesDownWithIt) {
    const AI& ship = Add({"batlship.1", AIMode::Patrol, {{4400, 0}, {4400, 1000}}, 0, 20});
    // Adding the ship also adds its gun, a separate AI at the head of the list, with the ship as
    // its vehicle.
    const AI& gun = *AIList;
    EXPECT_EQ(gun.Player->Type, ActorType::AaGun3);
    EXPECT_EQ(VehicleOf(*gun.Player), ship.Player);
    EXPECT_LT(BodyOf(gun).Dof.R.Z, -0.99f);
    SetAIVar(GetAIList("batlship.1"), AIVar::AimSpread, 7);
    // The order was given to the ship by name and has reached the gun too.
    EXPECT_EQ(gun.AimSpread, 7);

    Add({"Submarin.1", AIMode::Guard, {{-4400, 0}, {-4400, 1000}}, 0});
    QueueAIToVehicle(GetAIList("batlship.1"));
    EXPECT_TRUE(DeleteAIAndPlayer(BodyOf(*AIList)));
    EXPECT_TRUE(DeleteAIAndPlayer(BodyOf(ship)));
    Game->Run(5);
    // The gun was not deleted itself; it has to go with the ship. Afterwards no unused player is
    // left, and just one in the ordered list.
    EXPECT_EQ(AIList, nullptr);
    EXPECT_EQ(nNotUsedPlayers(), 0);
    EXPECT_EQ(GetOrderedPlayers()->Next, nullptr);
}

TEST_F(Crews, LeaveAVehicleForTheHeroToTake) {
    // Refers to the player, not to the AI, because the AI is gone by the time the truck is
    // compared.
    const Player& truck = *Add({"Truck.1", AIMode::Guard, {kYard, {0, 0}}, 25}).Player;
    QueueAIToVehicle(GetAIList("Truck.1"));
    Game->Run(100);
    EXPECT_EQ(AIList, nullptr);
    PlaceHero({kYard.X + 45, kYard.Z});
    Game->Run(2, {.Buttons = Button::Use});
    EXPECT_EQ(VehicleOf(Game->Hero()), &truck);
}

TEST_F(Crews, PutNoNaNIntoAnInputForADegenerateRouteOrWeapon) {
    Game->Hero().TeamMask = 1;
    PlaceHero({0, -900});
    for (const auto& [name, x] : {std::pair("Tank.1", -200.0f), {"vakt1.1", 200.0f}}) {
        // The last three points coincide, so two legs have no length, and a shot speed of 0 allows
        // no flight time. Either could end in a division by zero.
        Add({name, AIMode::Patrol, {{x, -1300}, {x, -1290}, {x, -1290}, {x, -1290}}, 25, 0}).ShotSpeed = 0;
    }
    for (int tick = 0; tick < 400; ++tick) {
        Game->Run(1);
        for (const AI* ai = AIList; ai; ai = ai->Next) {
            const Player& player = *ai->Player;
            // One check on the sum is enough, since a NaN or an infinity in any term leaves the
            // sum not finite.
            ASSERT_TRUE(IsFinite(PositionOf(player) + ai->MoveTo + ai->AimPoint));
            ASSERT_TRUE(std::isfinite(player.Pitch + player.Turn + player.Side + player.Forward));
        }
    }
}
