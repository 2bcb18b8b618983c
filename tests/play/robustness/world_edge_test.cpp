// Ways out of the world.
#include "actors/creation.h"
#include "game/session/riding.h"
#include "support/proving_ground.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <gmock/gmock.h>

namespace {

using enum ActorType;

// Each ship starts 1000 short of the border and has 700 ticks to reach it, then 300 more to push
// forwards and sideways against it.
TEST(WorldEdge, ShipsStayAfloatAtTheBorder) {
    constexpr float kBorder = 12800;
    ProvingGround ground;
    for (const ActorType type : {WoodBoat, TorpBoat, Submarine, Battleship, AcCarrier}) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& ship = ground.MakeVehicle(type, {ProvingGround::kOpenSea.X, 0, kBorder - 1000});
        ASSERT_TRUE(ground.Board(ship));
        const Project& hull = BodyOf(ship);
        ground.Run(700, {.Forward = kFullMove});
        // This proves that the ship got there: its centre plus its radius must pass 12750. Without
        // it, a ship that never moved would pass the checks below.
        EXPECT_GT(hull.Position.R.Z + hull.Radius, kBorder - 50);
        ground.Run(300, {.Side = kFullMove, .Forward = kFullMove});
        // Y grows downwards, so a hull that sinks more than 5 fails here.
        EXPECT_LT(hull.Position.R.Y, 5);
        // 0.95 allows a lean of about 18 degrees.
        EXPECT_GT(hull.Up.R.Y, 0.95f);
        ground.Abandon(ship);
    }
}

TEST(WorldEdge, ACameraThatHasNoFaceIsBroughtBackOverTheLand) {
    const ProvingGround ground;
    Camera().LandFace = nullptr;
    // The point lies beyond the border at 12800, and with no face there is no neighbour to start
    // the search from.
    Camera().Position.R = {0, -100, 13000};
    GetLandFace(Camera(), Camera().Position.R);
    EXPECT_TRUE(VertexInsideFaceRXZ(Camera().LandFace, Camera().Position.R));
    // The camera must come back near the edge it left, not somewhere in the middle of the land.
    EXPECT_GT(Camera().Position.R.Z, 12400);
}

// Land above the exit point puts it 5 above the land; a point above the land stays where it is.
TEST(WorldEdge, LeavingASeatLiftsTheRiderOnlyOutOfTheGround) {
    constexpr float kGroundY = ProvingGround::kGroundY;
    // Smaller Y is higher: the first seat is buried 40 deep, the second hangs 3 above the ground.
    const std::pair<float, float> cases[] = {{kGroundY + 40, kGroundY - 5}, {kGroundY - 3, kGroundY - 3}};
    ProvingGround ground;
    for (const auto& [seatY, exitY] : cases) {
        Player& gun = ground.Drive(AaGun3);
        // Only the height changes, so the ground under the gun stays the same.
        SetProjectPosition(BodyOf(gun), {BodyOf(gun).Position.R.X, seatY, BodyOf(gun).Position.R.Z});
        LeaveVehicle(ground.Hero());
        EXPECT_FLOAT_EQ(ground.Body().Position.R.Y, exitY) << seatY;
        ground.Abandon(gun);
    }
}

TEST(WorldEdge, LeavingASeatThatIsLevelWithTheGroundDoesNotDropThroughIt) {
    ProvingGround ground;
    Project& seat = BodyOf(ground.Drive(AaGun3));
    SetProjectPosition(seat, {seat.Position.R.X, ProvingGround::kGroundY, seat.Position.R.Z});
    LeaveVehicle(ground.Hero());
    // Fifty ticks give a rider who starts below the surface time to fall, and his Y would then be
    // greater than that of the ground.
    ground.Run(50);
    EXPECT_LT(ground.Body().Position.R.Y, ProvingGround::kGroundY);
}

} // namespace
