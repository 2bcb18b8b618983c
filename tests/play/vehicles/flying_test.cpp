// Aeroplanes, airships and the parachute.
#include "actors/creation.h"
#include "script/ai/ai_creation.h"
#include "support/proving_ground.h"
#include "world/hierarchy.h"

#include <gtest/gtest.h>

namespace {

using enum ActorType;

// Y grows downwards, so the subtraction gives a height that rises as the project climbs.
float HeightOf(const Project& project) { return ProvingGround::kGroundY - project.Position.R.Y; }

TEST(Flying, BothAeroplanesTakeOffClimbBankAndBomb) {
    ProvingGround ground;
    for (const auto& [type, bombsAtOnce] : {std::pair{Plane, 1}, {Plane2, 2}}) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& plane = ground.Drive(type);
        const Project& body = BodyOf(plane);
        ASSERT_TRUE(ground.RunUntil([&] { return body.Velocity.Z > 11; }, 700, {.Forward = kFullMove}));
        // Negative pitch lifts the nose, and with Y growing downwards a climbing heading has a
        // negative Y. -0.3 is about 17 degrees.
        ASSERT_TRUE(ground.RunUntil([&] { return body.Dof.R.Y < -0.3f; }, 150, {.Pitch = -kFullAim / 2}));
        ASSERT_TRUE(ground.RunUntil([&] { return HeightOf(body) > 350; }, 300));

        plane.HeavyAmmo = 3;
        plane.Bullets = 2;
        // Three bombs are one too many for two pairs. In 37 ticks the first type drops one and the
        // second drops two; on the next tick the first drops another, while the second keeps its
        // odd one. Both therefore end with 1.
        ground.Run(37, {.Buttons = Button::Jump});
        EXPECT_EQ(CountProjects("Bomb"), bombsAtOnce);
        ground.Run(1, {.Buttons = Button::Jump});
        EXPECT_EQ(plane.HeavyAmmo, 1) << "the bomber has no second pair";
        ground.Run(20, {.Buttons = Button::Fire});
        EXPECT_EQ(plane.Bullets, 0);

        EXPECT_TRUE(ground.RunUntil([&] { return std::fabs(body.Right.R.Y) > 0.5f; }, 60, {.Turn = kFullAim / 2}));
        // With the wings banked, pulling the nose up brings the heading round towards -X, which is
        // how an aeroplane turns here.
        EXPECT_TRUE(ground.RunUntil([&] { return body.Dof.R.X < -0.3f; }, 200, {.Pitch = -kFullAim / 2}));
        EXPECT_EQ(plane.HitPoints, plane.MaxHitPoints);
        ground.Abandon(plane);
        // Bombs are counted over the whole world, so any left over would spoil the count for the
        // next type.
        EXPECT_TRUE(ground.RunUntil([] { return CountProjects("Bomb") == 0; }, 300));
    }
}

TEST(Flying, ABurningAeroplaneRollsAwayAndCrashes) {
    ProvingGround ground;
    Player& plane = *CreateAI("plane.1", AIMode::Patrol, 1, {{0, -700, -2000}, {0, -700, 4000}}).Player;
    const Project& body = BodyOf(plane);
    ground.Run(100);
    EXPECT_GT(HeightOf(body), 500);
    // A sixth of its hit points is low enough to put the aeroplane out of control without
    // destroying it outright.
    plane.HitPoints = plane.MaxHitPoints / 6;
    // An upright body has a positive Up.R.Y, so below zero it has rolled past its side.
    EXPECT_TRUE(ground.RunUntil([&] { return body.Up.R.Y < 0; }, 100));
    // Looked up by type, because the references above are no use once the aeroplane has been
    // removed.
    EXPECT_TRUE(ground.RunUntil([] { return !Play::Find(Plane); }, 400));
}

TEST(Flying, TheAirshipClimbsTurnsAndOpensItsHatch) {
    ProvingGround ground;
    Player& airship = ground.Drive(Zeppelin);
    const Project& body = BodyOf(airship);
    ground.Run(300, {.Pitch = -kFullAim / 2, .Forward = kFullMove});
    EXPECT_GT(HeightOf(body), 150);
    EXPECT_GT(body.Position.R.Z - airship.StartPosition.Z, 100);
    EXPECT_TRUE(ground.RunUntil([&] { return body.Dof.R.X < -0.9f; }, 100, {.Side = kFullMove}));

    // Measured against the hull's heading, so the angle holds whichever way the airship has
    // turned. Acos gives 0 to 180 and does not tell one side from the other.
    const auto hatchAngle = [&] { return Acos(Dot(PartOf(airship, 2).Dof.R, body.Dof.R)) * 180 / kPi; };
    // The same button works both ways: the first press swings the hatch to 120 degrees, the second
    // shuts it.
    for (const float degrees : {120, 0}) {
        ground.Run(1, {.Buttons = Button::Fire});
        ground.Run(200);
        EXPECT_NEAR(hatchAngle(), degrees, 1);
    }
}

TEST(Flying, AComputerPilotTakesTheAirshipAlongItsRouteAndMoorsItOnGuard) {
    ProvingGround ground;
    AI& pilot = CreateAI("zeppelin.1", AIMode::Patrol, 1, {{0, -600, 0}, {0, -600, 1200}, {1500, -800, 1200}});
    const Project& body = BodyOf(pilot);
    // The first two route points have X at 0, so passing 800 means the airship has turned at the
    // second and is climbing along the last leg.
    EXPECT_TRUE(ground.RunUntil([&] { return body.Position.R.X > 800 && HeightOf(body) > 620; }, 3000));
    pilot.Mode = pilot.BaseMode = AIMode::Guard;
    ground.Run(1);
    const Vec3 mooring = body.Position.R;
    ground.Run(100);
    // Exact equality is meant: a moored airship may not drift at all, even by rounding.
    EXPECT_EQ(body.Position.R, mooring);
}

TEST(Flying, AParachuteOpensSlowsTheFallAndIsGoneAfterTheLanding) {
    ProvingGround ground;
    Project& box = GetProject("dropbox");
    SetProjectPosition(box, {0, -600, 0});
    // The first vertex's distance from the canopy's own middle, seen from above. It needs the
    // canopy to exist, hence the assertion before its first use.
    const auto canopyWidth = [&] { return Length(Flat(box.Children.at(0)->Large()->Vertices[0]->R)); };
    ASSERT_TRUE(ground.RunUntil([&] { return !box.Children.empty(); }, 30));
    const float packed = canopyWidth();
    ground.Run(100);
    EXPECT_GT(canopyWidth(), 5 * packed);
    // Under the open canopy the fall settles at a steady 1.5 units a tick instead of growing.
    EXPECT_NEAR(box.Velocity.Y, 1.5f, 0.1f);
    EXPECT_TRUE(ground.RunUntil([&] { return box.Children.empty(); }, 600));
    EXPECT_NEAR(HeightOf(box), 0, 3);
}

} // namespace
