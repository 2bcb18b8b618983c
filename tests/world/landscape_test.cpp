/*
 * Checks the landscape queries, the land in view and the pairing of water with the land below it,
 * mostly against slower or independent answers. A project remembers its land face, and GetLandFace
 * walks on from there, so the order of the queries matters. Begin() loads the land and prepares
 * its water, which also leaves the cache file the later tests inspect and damage. Malformed
 * landscapes are expected to stop in Begin() itself.
 */
#include "world/scene.h"

#include "base/random.h"
#include "host/files.h"
#include "world/land_graph.h"
#include "world/land_queries.h"
#include "world/land_view.h"
#include "world/water.h"
#include "world/world_frame.h"

#include <set>

namespace {

constexpr const char* kCache = "LEVEL1\\wcache.bin";

class Landscape : public Scene {
protected:
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Random.Next()) / kRandMax; }

    // The lake's water, computed anew as a new process would.
    static bool LakeIsPaired() {
        // The old pairs are cleared first, so that a pair found below can come only from this
        // InitWater, whether it read the cache or rebuilt it.
        for (LandFace& face : LandFaces) face.Water = nullptr;
        InitWater(*LandMesh());
        GetLandFace(Camera(), {600, 0, 600});
        return HasWaterFace(Camera().LandFace);
    }

    static void ExpectViewByBruteForce(float distance) {
        std::set<const Face*> faces;
        std::set<const Vertex*> vertices;
        for (const Face* face : LandMesh()->Faces) {
            // A water face enters the view only along with the land face it is paired with.
            if (IsWaterFace(*face)) continue;
            if (FaceIntersectDiscRXZ(face, Camera().Position.R, Square(distance)) == DiscOverlap::Apart) continue;
            faces.insert(face);
            if (HasWaterFace(face)) faces.insert(LandFaceOf(*face).Water);
        }
        for (const Face* face : faces) vertices.insert(face->Corners.begin(), face->Corners.end());
        const Object& view = *Pro[gLandView]->Large();
        // Comparing the sizes as well as the sets catches a face or vertex that is listed twice in
        // the view.
        ASSERT_EQ(view.Faces.size(), faces.size());
        ASSERT_EQ(view.Vertices.size(), vertices.size());
        ASSERT_TRUE(faces == std::set<const Face*>(view.Faces.begin(), view.Faces.end()));
        ASSERT_TRUE(vertices == std::set<const Vertex*>(view.Vertices.begin(), view.Vertices.end()));
    }

    RandomGenerator Random;
};

} // namespace

// Every other point lies on a line of the grid, where faces meet.
TEST_F(Landscape, QueriesAtRandomPointsFindTheGroundAndTheWater) {
    // Without waves the surface can be compared with the island's still water.
    SetWaveHeight(0);
    Begin(Island().Faces());
    Project& probe = Spawn("mark", {});
    for (int i = 0; i < 2000; ++i) {
        Vec3 point{Between(-3200, 3200), 0, Between(-3200, 3200)};
        // Odd steps put X on a grid line, and every fourth step puts Z on one as well, which hits
        // a grid point where several faces meet. Every fifth step forgets the face, so the search
        // starts from nothing instead of from the last find.
        if (i % 2) point.X = std::round(point.X / 160) * 160;
        if (i % 4 == 1) point.Z = std::round(point.Z / 160) * 160;
        if (i % 5 == 0) probe.LandFace = nullptr;
        GetLandFace(probe, point);

        const auto [west, east] = std::ranges::minmax(probe.LandFace->Corners, {}, [](auto* v) { return v->R.X; });
        const auto [south, north] = std::ranges::minmax(probe.LandFace->Corners, {}, [](auto* v) { return v->R.Z; });
        // At a shared edge any of the touching faces is a right answer, so the test asks for a
        // face around the point and the right height, not for a certain index.
        ASSERT_TRUE(west->R.X <= point.X && point.X <= east->R.X && south->R.Z <= point.Z && point.Z <= north->R.Z);
        ASSERT_NEAR(LandHeight(*probe.LandFace, point), Island().Ground({point.X, point.Z}).Y, 0.01);
        ASSERT_NEAR(HeightR(probe.LandFace, point), Island().Surface({point.X, point.Z}).Y, 0.01);
    }
    EXPECT_TRUE(IsZero(probe.Position.R)) << "a walk went astray and put it back";
}

TEST_F(Landscape, AFarJumpIsFoundAndAPointOffTheLandIsNot) {
    Begin(SlopingLand(0, 140, 10));
    Project& probe = Spawn("mark", {});
    // Puts the probe in one corner, so that the next query has to cross the whole land.
    GetLandFace(probe, {-695, 0, -690});
    GetLandFace(probe, {695, 0, 692}); // more faces away than a walk takes steps
    EXPECT_TRUE(VertexInsideFaceRXZ(probe.LandFace, {695, 0, 692}));
    EXPECT_TRUE(IsZero(probe.Position.R));

    // A walk that runs out of steps has not met the border.
    GetLandFace(probe, {-695, 0, -690});
    EXPECT_THAT(FatalText([&] { GetLandFace(probe, {900, 0, 900}); }), testing::StartsWith("Could not find landface"));
}

// The land collision skips the disc test for a face whose sides put the project further away than its reach.
TEST_F(Landscape, AFaceSidesTellOnlyOfDiscsThatLieApartFromIt) {
    Begin(Island().Faces());
    int apart = 0, toldByTheSides = 0;
    for (int i = 0; i < 40; ++i) {
        const Vec3 centre{Between(-3200, 3200), 0, Between(-3200, 3200)};
        const float radius = Between(1, 300);
        for (const Face* face : LandMesh()->Faces) {
            const bool isApart = FaceIntersectDiscRXZ(face, centre, Square(radius)) == DiscOverlap::Apart;
            apart += isApart;
            // The quick test may miss a face that lies apart, but must never claim one that the
            // disc touches. The extra unit of radius leaves room for rounding.
            if (!LandFaceOf(*face).LiesBeyond(centre, radius + 1)) continue;
            ++toldByTheSides;
            ASSERT_TRUE(isApart) << "face " << face->Index << " at " << centre.X << ", " << centre.Z;
        }
    }
    // A test that told nothing would pass the loop above, so it must also recognise more than nine
    // tenths of the faces that lie apart.
    EXPECT_GT(toldByTheSides, apart * 9 / 10);
}

TEST_F(Landscape, AlignToLandLeavesWhatIsOverWater) {
    Begin(Island().Faces());
    Project &onHill = Spawn("mark", {-800, 0, 10}), &onLake = Spawn("mark", {600, -33, 600});
    AlignToLand(onHill, -8);
    AlignToLand(onLake, -8);
    EXPECT_NEAR(onHill.Position.R.Y, Island().Ground({-800, 10}).Y - 8, 0.01);
    EXPECT_EQ(onLake.Position.R.Y, -33);
}

// With jumps, and with views so wide that they hold the whole land.
TEST_F(Landscape, TheLandInViewEqualsABruteForceSearchAfterEveryStepOfALongWalk) {
    Begin(Island().Faces());
    for (int step = 0; step < 300; ++step) {
        // Every twentieth step is a jump, the rest are shorter moves.
        const float stride = step % 20 == 0 ? 6000 : 700;
        Vec3& place = Camera().Position.R;
        place += {Between(-stride, stride), 0, Between(-stride, stride)};
        place = Min(Max(place, {-3100, 0, -3100}), {3100, 0, 3100});
        // Blocks of 50 steps take turns: short views in steps 0 to 49, wide ones in 50 to 99.
        const float distance = step / 50 % 2 ? Between(3500, 7000) : Between(30, 1500);
        SetViewDistance(distance);
        AddAllLandFaces();
        // An ASSERT leaves only the helper it stands in, so this wrapper is needed to end the walk
        // at the first wrong step.
        ASSERT_NO_FATAL_FAILURE(ExpectViewByBruteForce(distance)) << "step " << step;
    }
}

TEST_F(Landscape, TheViewIsRebuiltOnlyAfter400Units) {
    Begin(SlopingLand());
    SetViewDistance(250);
    const auto firstFaceAt = [](float z) {
        Camera().Position.R.Z = z;
        AddAllLandFaces();
        return Pro[gLandView]->Large()->Faces.front();
    };
    const Face* atStart = firstFaceAt(0);
    // Moving 399 from the place of the last build keeps the old view, and 400 is the first
    // distance that renews it.
    EXPECT_EQ(firstFaceAt(399), atStart);
    EXPECT_NE(firstFaceAt(400), atStart);

    // The distance does not grow evenly: 127 levels of detail add 75, and the single step to 128
    // adds another 50.
    for (const auto& [detail, distance] : {std::pair(0, 125.0f), {127, 200.0f}, {128, 250.0f}}) {
        SetViewDistanceByDetail(detail);
        EXPECT_FLOAT_EQ(GetViewDistance(), distance);
    }
}

// One square of land, with water over the face whose third corner is sunk.
TEST_F(Landscape, TheWaterCacheHasItsLayoutAndTheShoreKeepsStill) {
    // Y grows downwards, so 30 is the sunk corner. The water's own corner stands half a unit
    // beside it, so the pair must be found without matching corners.
    sample::Mesh land{.Vertices = {{0, 0, 0}, {100, 30, 0}, {100, 0, 100}, {0, 0, 100}, {100.5f, 0, 0}}};
    land.AddFace({0, 1, 2}, {});
    land.AddFace({0, 2, 3}, {});
    land.AddFace({0, 4, 2}, {.Alpha = 100});
    Begin(land);

    ByteWriter expected;
    // The head holds the version, the face count and the numbers of pairs, waving vertices and
    // shore entries: 3, 3, 1, 3, 1. Then water face 2 is paired with land face 0, followed by the
    // three corners of the water face.
    for (const int word : {3, 3, 1, 3, 1, /* pair */ 2, 0, /* waves */ 0, 4, 2, /* shore */ 2}) expected.I32(word);
    EXPECT_EQ(host::ReadFile(kCache), expected.Data());

    gPacketCounter = 64 - 100;
    const auto& corners = LandMesh()->Faces[2]->Corners;
    // This corner is shared with the dry land and must not move, or a gap would open at the shore.
    // The next one belongs to the water alone and swings by 20.
    EXPECT_EQ(WithWave(*corners[0]).Y, 0);
    EXPECT_NEAR(WithWave(*corners[1]).Y, 20, 1e-3);
    EXPECT_EQ(LandMesh()->Faces[2]->Alpha, 140);
}

TEST_F(Landscape, ADamagedWaterCacheIsRebuilt) {
    Begin(Island().Faces());
    const Bytes sound = *host::ReadFile(kCache);
    // The version, the face count, the pair count, a water face twice, and the last shore edge.
    for (const size_t offset : {size_t{0}, size_t{4}, size_t{11}, size_t{20}, size_t{23}, sound.size() - 1}) {
        Bytes damaged = sound;
        // Flipping bits changes the byte whatever it held. At offset 11 this is the top byte of
        // the pair count, which makes the count far larger than the file could hold.
        damaged[offset] ^= 0x41;
        ASSERT_TRUE(host::WriteFile(kCache, damaged));
        EXPECT_TRUE(LakeIsPaired());
        // The rebuilt cache must also be written back, byte for byte as before.
        EXPECT_EQ(host::ReadFile(kCache), sound) << "byte " << offset;
    }
    // A file cut short must lead to a rebuild as well.
    ASSERT_TRUE(host::WriteFile(kCache, std::span(sound).first(100)));
    EXPECT_TRUE(LakeIsPaired());
}

TEST_F(Landscape, TwoLandFacesOverEachOtherAreFatal) {
    sample::Mesh land = SlopingLand(0, 2);
    // The added triangle shares no vertex with the land and lies 50 above it, so only its position
    // over another land face gives it away.
    land += sample::Polygon({{0.5f, -50, 0}, {100, -50, -0.5f}, {100, -50, 100}}, {});
    EXPECT_THAT(FatalText([&] { Begin(land); }), testing::StartsWith("two land faces or two sea faces"));
}

TEST_F(Landscape, AnEdgeOfFourFacesIsFatal) {
    sample::Mesh land = SlopingLand(0, 2);
    // Two faces already share the edge from 0 to 4, and each added triangle hangs one more on it
    // by a vertex of its own. The mesh is finished before FatalText runs, so the message comes
    // from Begin().
    for (const float x : {20.0f, 40.0f}) land.AddFace({0, 4, land.AddVertex({x, -50, -90})}, {});
    EXPECT_THAT(FatalText([&] { Begin(land); }), testing::StartsWith("#errors=1 Landscape holds more than 3 layer"));
}
