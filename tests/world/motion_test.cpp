// Bodies under gravity on land and water.
#include "world/scene.h"

#include "world/bumpers.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/physics.h"

#include <bit>

namespace {

size_t Allocations = 0;

class Motion : public Scene {
protected:
    static constexpr float kSpring = 0.01f, kDamping = 4;

    // Its wheels reach 1 below their centres, which hang 6 below the chassis when the springs are slack.
    static Project& Cart(Vec3 position) {
        Project& body = Spawn("chassis", position);
        body.GearRatios[0] = 1;
        body.Traction = 2 * body.DragAlong; // a top speed of 2
        for (const Vec3 hub : {Vec3{-14, 6, -18}, Vec3{14, 6, -18}, Vec3{-14, 6, 18}, Vec3{14, 6, 18}}) {
            Project& wheel = Spawn("pebble", position + hub);
            wheel.ContactKind = Contact::Driven;
            ClearFlags(wheel, ProjectFlag::Rotating);
            MallocBumper({.Body = &body,
                          .Wheel = &wheel,
                          .AttachmentOffset = hub,
                          .RestPosition = hub,
                          .AxisDirection = {0, 1, 0},
                          .Spring = kSpring,
                          .Damping = kDamping,
                          .Flags = BumperFlag::RunsFree});
        }
        return body;
    }

    // A cart that drives into a heap of tumbling cubes.
    static void StartPileUp() {
        Cart({0, -10, -150}).Drive = 1;
        for (int i = 0; i < 12; ++i) {
            const auto n = static_cast<float>(i);
            Spawn("cube", {n * 7 - 40, -30 - n * 25, n * 3}).AngularVelocity = {0.01f * n, 0.02f, -0.03f};
        }
    }
};

} // namespace

void* operator new(size_t size) {
    ++Allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

TEST_F(Motion, ABodyFallsLandsAndComesToRest) {
    Begin(SlopingLand());
    Project& cube = Spawn("cube", {30, -100, 60});
    cube.DragAlong = cube.DragAcross = 0;
    Run(20);
    EXPECT_NEAR(cube.Velocity.Y, 20 * 0.11117317, 1e-4);
    EXPECT_NEAR(cube.Position.R.Y, -100 + 0.11117317 / 2 * 20 * 20, 1e-3);

    Run(300);
    EXPECT_THAT(cube.Position.R, IsWithin(0.2f, Vec3{30, -10, 60}));
    EXPECT_THAT(cube.Up.R, IsWithin(0.01f, Vec3{0, 1, 0}));
    EXPECT_TRUE(cube.GroundContact.Has(Contact::Plain));
}

// Friction takes 0.1 cos^3 from the pull of 0.11117 sin: 0.0786 - 0.0354 a tick at 45 degrees.
TEST_F(Motion, ABodySlidesDownASteepSlope) {
    Begin(SlopingLand(1));
    Project& cube = Spawn("pebble", {0, -2, 20});
    cube.DragAlong = cube.DragAcross = 0;
    ClearFlags(cube, ProjectFlag::Rotating);
    Run(30);
    const Vec3 downhill = UnitOr({1, 1, 0}), before = cube.Velocity;
    Run(50);
    EXPECT_NEAR(Dot(cube.Velocity - before, downhill) / 50, 0.0432, 0.001);
    EXPECT_TRUE(cube.GroundContact.Has(Contact::Sliding));
}

TEST_F(Motion, ABodyStaysOnAGentleSlope) {
    Begin(SlopingLand(0.2f));
    Project& cube = Spawn("pebble", {0, -2, 20});
    ClearFlags(cube, ProjectFlag::Rotating);
    Run(50);
    const Vec3 before = cube.Position.R;
    Run(200);
    EXPECT_THAT(cube.Position.R, IsWithin(0.1f, before));
}

TEST_F(Motion, AFourWheeledBodySettlesOnItsSpringsAndDrives) {
    Begin(SlopingLand());
    Project& cart = Cart({20, -12, -800});
    Run(300);
    // Each spring carries a quarter of the weight. It is measured before the ground stops its wheel, which by then has
    // gained a tick's speed, to be damped, and has sunk by half of that.
    const float wheelSpeed = 1.25f * kGravity;
    EXPECT_NEAR(cart.Position.R.Y, -7 + kGravity / (4 * kSpring) + (kDamping + 0.5f) * wheelSpeed, 0.01);

    for (int tick = 0; tick < 400; ++tick) {
        cart.Drive = 1;
        Run(1);
    }
    EXPECT_NEAR(cart.Velocity.Z, 2, 0.05);
    EXPECT_NEAR(cart.Position.R.X, 20, 5);
}

TEST_F(Motion, AFloatRidesTheWavesAndAStoneSinks) {
    SetWaveHeight(4);
    Begin(Island().Faces());
    Project& buoy = Spawn("pebble", {640, -10, 640});
    Project& stone = Spawn("pebble", {630, -10, 600});
    SetFlags(buoy, ProjectFlag::Floats);
    for (Project* project : {&buoy, &stone}) ClearFlags(*project, ProjectFlag::Rotating);
    Run(200);

    // It floats on a vertex, which rises and sinks once in 256 ticks.
    for (int step = 0; step < 16; ++step) {
        Run(16);
        EXPECT_NEAR(buoy.Position.R.Y + 1, 4 * std::sin((640 + gPacketCounter) * 2 * kPi / 256), 0.5);
    }
    EXPECT_NEAR(stone.Position.R.Y + 1, Island().Ground({stone.Position.R.X, stone.Position.R.Z}).Y, 1);
}

// A sinking wreck has a drag of 0.6, which would turn a push of 7 a tick into one of -22 and so on without end.
TEST_F(Motion, DragSlowsAsTheSquareOfTheSpeedButNeverTurnsAMotionRound) {
    struct Case {
        float Speed, After;
        Project* Wreck = nullptr;
    } cases[] = {{1, 1 - 0.6f}, {-1.5f, -1.5f + 0.6f * 1.5f * 1.5f}, {7, 0}, {-4, 0}};
    Begin(SlopingLand());
    for (float x = 0; Case & row : cases) {
        row.Wreck = &Weightless(Spawn("pebble", {x += 20, -200, 0}, {0, 0, row.Speed}));
        row.Wreck->DragAlong = row.Wreck->DragAcross = 0.6f;
    }
    Run(1);
    for (const Case& row : cases) {
        EXPECT_NEAR(row.Wreck->Velocity.Z, row.After, 1e-5) << row.Speed;
        EXPECT_NEAR(row.Wreck->Position.R.Z, (row.Speed + row.After) / 2, 1e-4) << row.Speed;
    }
}

// Spins of one turn follow each other in the walk, and another lies between them in the next tick.
TEST_F(Motion, EachSpinTurnsItsOwnProjectByItsOwnTurn) {
    Begin();
    const auto spinner = [](float x, Vec3 spin) -> Project& {
        Project& cube = Spawn("cube", {x, 0, 0});
        ClearFlags(cube, ProjectFlag::Moving);
        cube.AngularVelocity = spin;
        return cube;
    };
    const Project& first = spinner(0, {0, 0.05f, 0});
    const Project& second = spinner(50, {0, 0.05f, 0});
    const Project& other = spinner(100, {0.05f, 0, 0});
    Run(20); // a radian
    EXPECT_THAT(first.Dof.R, IsWithin(1e-4f, Vec3{-Sin(1), 0, Cos(1)}));
    EXPECT_TRUE(second.Dof.R == first.Dof.R && second.Right.R == first.Right.R);
    EXPECT_THAT(other.Dof.R, IsWithin(1e-4f, Vec3{0, Sin(1), Cos(1)}));
}

TEST_F(Motion, AWalkerLeavingTheLandIsPutBackAndAShotDies) {
    Begin(SlopingLand());
    Project& walker = Weightless(Spawn("Tetra", {985, -20, 20}, {10, 0, 0}));
    Project& shot = Weightless(Spawn("pebble", {985, -20, 320}, {10, 0, 0}));
    SetLifetime(shot, 100);
    Run(2);
    // The centre of the face with corners at (900, 0), (1000, 0) and (1000, 100).
    EXPECT_THAT(walker.Position.R, IsWithin(0.01f, Vec3{966.667f, -20, 33.333f}));
    EXPECT_FALSE(shot.IsActive());
}

// Down a slope the border face's centre lies above the place where the walker left: kept at its height, it would be
// under the land there, which only catches what comes from above, and fall without end.
TEST_F(Motion, AWalkerPutBackAboveWhereItLeftStandsOnTheLand) {
    Begin(SlopingLand(1));
    Project& walker = Weightless(Spawn("Tetra", {995, 979, 20}, {10, 0, 0}));
    Run(1);
    ASSERT_LT(walker.Position.R.X, 1000);
    walker.Velocity = {};
    walker.GravityFactor = 1;
    Run(100);
    EXPECT_LT(walker.Position.R.Y, walker.Position.R.X);
}

// Too far for a walk over the faces, which gives up without meeting the border: what has a lifetime dies, as where it
// leaves the land, and anything else is looked for over the whole land.
TEST_F(Motion, WhatIsMovedFartherThanAWalkReachesDiesOrIsFound) {
    Begin(SlopingLand(0, 140, 10));
    Project& shot = Weightless(Spawn("pebble", {-650, -20, -650}));
    Project& walker = Weightless(Spawn("pebble", {-650, -20, -640}));
    SetLifetime(shot, 100);
    Run(1);
    ASSERT_TRUE(shot.LandFace && walker.LandFace);
    for (Project* project : {&shot, &walker}) SetProjectPosition(*project, project->Position.R + Vec3{1300, 0, 1290});
    Run(1);
    EXPECT_FALSE(shot.IsActive());
    ASSERT_TRUE(walker.IsActive());
    EXPECT_TRUE(VertexInsideFaceRXZ(walker.LandFace, walker.Position.R));
    EXPECT_THAT(walker.Position.R, IsWithin(0.01f, Vec3{650, -20, 650}));
}

// As the wheels of a motorcycle set down beyond the edge were: there is no face to start a search from.
TEST_F(Motion, WhatArrivesBeyondTheEdgeWithoutAFaceIsPutBackOnTheLand) {
    Begin(SlopingLand());
    Project& wheel = Weightless(Spawn("pebble", {1004, -20, 20}));
    ASSERT_EQ(wheel.LandFace, nullptr);
    Run(1);
    EXPECT_TRUE(wheel.IsActive());
    EXPECT_TRUE(VertexInsideFaceRXZ(wheel.LandFace, wheel.Position.R));
    EXPECT_THAT(Flat(wheel.Position.R), IsWithin(100, Vec3{1000, 0, 20}));
}

TEST_F(Motion, WhatCoversTooManyLandFacesStopsColliding) {
    Begin(SlopingLand(0, 40, 2));
    Project& cube = Spawn("cube", {0, -11, 0});
    Run(1);
    EXPECT_FALSE(cube.Flags.Has(kCollides));
}

TEST_F(Motion, AShadowLiesOnTheGroundOrOnWhatItsCasterStandsOn) {
    Begin(SlopingLand());
    Fixed(Spawn("cube", {0, -10, 0}));
    Project& caster = Weightless(Spawn("pebble", {-20, -40, 3}, {10, 0, 0}));
    caster.Shadow = &Fixed(Spawn("mark", {}));
    Run(2);
    EXPECT_THAT(caster.Shadow->Position.R, IsWithin(1e-3f, Vec3{0, -21, 3}));
    Run(3);
    EXPECT_THAT(caster.Shadow->Position.R, IsWithin(1e-3f, Vec3{30, -1, 3}));
}

TEST_F(Motion, AWarmTickAllocatesNothing) {
    Begin(SlopingLand());
    StartPileUp();
    Run(300);
    const size_t before = Allocations;
    Run(100);
    EXPECT_EQ(Allocations, before);
}

// Every build on every machine must come to this digest, or network games drift apart. Only a deliberate change of the
// simulation may alter it.
TEST_F(Motion, APileUpEndsInTheSameBitsEverywhere) {
    Begin(SlopingLand(0.1f));
    StartPileUp();
    Run(400);
    uint32_t digest = 0;
    for (const Project* project : Pro) {
        for (const Vec3 v : {project->Position.R, project->Dof.R, project->Velocity, project->AngularVelocity}) {
            for (const float value : {v.X, v.Y, v.Z}) digest = digest * 31 + std::bit_cast<uint32_t>(value);
        }
    }
    EXPECT_EQ(digest, 2514694997u);
}
