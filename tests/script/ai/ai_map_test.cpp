/*
 * Covers the grid that computer players find their way on: reading it from a file, building it
 * from the level's meshes, and searching it for paths. Load and LoadWithWall write map files and
 * hand them to SetupAIMap, which replaces the map that the later calls consult; Search turns a
 * found path into a plain list of cells. The grid lies in X and Z, and up is negative Y, so a tall
 * block has a large negative top. Tests that build a map set gLandScape before SetupAIMap.
 */
#include "host/files.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/kit/tree.h"
#include "script/ai/ai_map.h"
#include "script/ai/map_grid.h"
#include "script/ai/path_search.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/landscape.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace sample;

constexpr int kSize = 64;

class AIMap : public testing::Test {
protected:
    // Cells of two units from (-8, 16), all free but the first and column 10 of row 9.
    static Bytes MapFile() {
        Bytes file = {kSize, 0, 0,    0, kSize, 0, 0,    0, 0, 0,    0,    0x3f, 0,
                      0,     0, 0x3f, 0, 0,     0, 0xc1, 0, 0, 0x80, 0x41, 0xfe};
        // After 24 bytes of header comes one bit for each cell, set where it is free, with the
        // lowest bit first. Cell 9 * 64 + 10 = 586 is bit 2 of byte 73, which 0xfb clears; 0xfe
        // clears bit 0 of the first byte.
        file.resize(24 + kSize * kSize / 8, 0xff);
        file[24 + (9 * kSize + 10) / 8] = 0xfb;
        return file;
    }

    static void Load(const Bytes& file, const Bytes& touchedUp = {}) {
        ASSERT_TRUE(host::WriteFile("map.raw", file));
        ASSERT_TRUE(touchedUp.empty() || host::WriteFile("map_8bit.raw", touchedUp));
        SetupAIMap("map", kSize, kSize);
    }

    // With a wall in column 20, from row 14 to row 26.
    static void LoadWithWall() {
        // The touched-up map has a whole byte for each cell, zero where it is blocked. The wall
        // exists only here, so these cells must win over those of map.raw.
        Bytes cells(kSize * kSize, 1);
        for (int row = 14; row <= 26; ++row) cells[row * kSize + 20] = 0;
        Load(MapFile(), cells);
    }

    static std::vector<MapCell> Search(const AI& ai, MapCell start, MapCell goal, bool goalIsFree = true) {
        Path path;
        // The result tells whether the goal is free, not whether the path gets there: a distant
        // goal gives true and a path that stops on the way.
        EXPECT_EQ(FindPath(ai, start, goal, path, 200), goalIsFree);
        std::vector<MapCell> cells;
        for (const Waypoint& waypoint : path) {
            cells.push_back(waypoint.Cell);
            // The entries behind the end are no part of the route, so the walk has to stop here.
            if (waypoint.IsEnd()) break;
        }
        return cells;
    }

    ScratchTree Files;
};

// A slope across the area from (0, 0) to (20, 20).
Mesh Slope(float degrees) {
    // Negative because up is negative Y: 25 degrees climb to about -9.3 and 30 degrees to about
    // -11.5.
    const float rise = -20 * static_cast<float>(std::tan(double{degrees * kPi / 180}));
    return Polygon({{0, 0, 0}, {20, 0, 0}, {20, rise, 20}, {0, rise, 20}}, {});
}

} // namespace

TEST_F(AIMap, IsReadFromItsFile) {
    Load(MapFile());
    // 3.2 units at two to a cell make 1.6, which rounds to row 2 rather than being cut to 1.
    EXPECT_EQ(WorldToAIMap({-8, 0, 16 + 3.2f}), (MapCell{0, 2}));
    EXPECT_EQ(AIMapToWorld({3, 1}), (Vec3{-2, 0, 18}));
    EXPECT_EQ(GetAIMapCell({0, 0}), CostClass::Blocked);
    // Were the bits read from the highest down, this cell would be the blocked one instead of
    // column 0. The neighbours of column 10 in row 9 guard against a shifted bit or row in the
    // same way.
    EXPECT_EQ(GetAIMapCell({7, 0}), CostClass::Free);
    EXPECT_EQ(GetAIMapCell({10, 9}), CostClass::Blocked);
    EXPECT_EQ(GetAIMapCell({10, 8}), CostClass::Free);
    EXPECT_EQ(GetAIMapCell({9, 9}), CostClass::Free);
    EXPECT_EQ(GetAIMapCell({kSize, 0}), CostClass::OffMap);
}

TEST_F(AIMap, ThatIsDamagedEndsTheStart) {
    const auto expect = [](const Bytes& file, const Bytes& touchedUp, const char* message) {
        // Each load runs in a process of its own, so a half-read map never reaches the next case.
        // The files do stay on disk, which is why the only case with a touched-up map comes last.
        EXPECT_EXIT((std::fputs(FatalText([&] { Load(file, touchedUp); }).c_str(), stderr), _exit(0)),
                    testing::ExitedWithCode(0), message);
    };
    Bytes otherSize = MapFile(), noScale = MapFile(), cut = MapFile();
    otherSize[0] = 8;
    // Bytes 8 to 11 are then all zero, and a scale of zero is refused.
    noScale[11] = 0;
    cut.pop_back();
    expect(otherSize, {}, "Error: AiMap Size");
    expect(noScale, {}, "map.raw.*scale");
    expect(cut, {}, "Could not load aimap dat file");
    expect(MapFile(), Bytes(100), "8bit aimap size does not fit the 1-bit version");
}

TEST_F(AIMap, BlocksSteepGroundAndWhatStandsInTheWay) {
    const Mesh post = Block({0, -50, 0}, {1, 0, 1});
    // Ground is judged by its slope, with the limit between 25 and 30 degrees, and objects by what
    // stands in the way, so a kerb 2 high passes and a wall 20 high does not. A box around the
    // bridge would take in the space under its deck, so its mesh has to be looked at instead.
    const struct {
        const char* Name;
        Mesh Shape;
        bool IsObject, Blocks;
    } cases[] = {
        {"gentle", Slope(25), false, false},
        {"steep", Slope(30), false, true},
        {"wall", Block({9, -20, 0}, {11, 0, 20}), true, true},
        {"kerb", Block({9, -2, 0}, {11, 0, 20}), true, false},
        {"bridge", post + Block({9, -45, 0}, {11, -40, 20}), true, false},
    };
    Tree tree;
    for (const auto& each : cases) tree.AddModel(each.Name, {each.Shape, each.Shape});
    tree.Write();
    for (const auto& each : cases) {
        MapGrid grid{kSize, kSize, FreeMapBits(kSize, kSize), kAIMapThreshold, {-20, 0, -20}};
        AddObjectToAIMap(grid, GetProject(each.Name), each.IsObject);
        EXPECT_EQ(!grid.IsFree({30, 30}), each.Blocks) << each.Name;
        EXPECT_TRUE(grid.IsFree({45, 30})) << each.Name;
    }
}

TEST_F(AIMap, IsBuiltAndWrittenWhenALevelHasNone) {
    Tree tree;
    // 20 units scaled by 6.4 give 128, so each of the 64 cells is two units wide.
    tree.AddModel("land", {Scaled(Slope(0), 6.4f)});
    tree.AddModel("crate", {.Collision = Block({-4, -10, -4}, {4, 0, 4})});
    tree.Write();
    gLandScape = GetProject("land").ProInx;
    Project &fixed = GetProject("crate"), &loose = GetProject("crate");
    // Only what is not simulated goes on the map, since a loose crate may be pushed elsewhere.
    ClearFlags(fixed, kSimulated);
    SetProjectPosition(fixed, {40, 0, 80});
    SetProjectPosition(loose, {80, 0, 40});

    SetupAIMap("map", kSize, kSize);
    // The first call ends with this message after writing both files; the second, below, finds
    // nothing left to do.
    EXPECT_EQ(FatalText(MakeAIMap), "Generated a new AIMap, please restart.");
    const Bytes cells = *host::ReadFile("map_8bit.raw");
    // The fixed crate at X 40 spans 36 to 44, and 44 is column 22. The loose one's edge at X 84 is
    // column 42 and stays free.
    EXPECT_EQ(cells[40 * kSize + 22], 0);
    EXPECT_EQ(cells[20 * kSize + 42], 255);
    // Columns 16 to 23 of row 40. The crate's sides at columns 18 and 22 each block a cell to
    // either side as well, so 17 to 19 and 21 to 23 are taken, while 16 and the hollow middle, 20,
    // are free.
    EXPECT_EQ((*host::ReadFile("map.raw"))[24 + 40 * kSize / 8 + 2], 0b00010001);
    EXPECT_EQ(FatalText(MakeAIMap), "");
}

TEST_F(AIMap, IsFramedOnTheLandsCollisionMeshWhenThatHasVertices) {
    Mesh points;
    points.AddVertex({-100, 0, -50});
    points.AddVertex({300, 0, 350});
    Tree tree;
    tree.AddModel("land", {.Shape = Scaled(Slope(0), 6.4f), .Collision = points});
    tree.Write();
    gLandScape = GetProject("land").ProInx;
    SetupAIMap("map", kSize, kSize);
    // The 400 units between the two vertices are shared out over 64 cells, although the visible
    // land is only 128 wide.
    EXPECT_EQ(AIMapToWorld({0, 0}), (Vec3{-100, 0, -50}));
    EXPECT_EQ(AIMapToWorld({kSize, kSize}), (Vec3{300, 0, 350}));
}

TEST_F(AIMap, GivesPathsAroundAWallInStretchesOf25Cells) {
    LoadWithWall();
    const AI ai;
    EXPECT_THAT(Search(ai, {5, 5}, {5, 5}), testing::ElementsAre(MapCell{5, 5}));
    // Columns 5 to 29 are 25 cells, counting the start.
    EXPECT_EQ(Search(ai, {5, 5}, {60, 5}).back(), (MapCell{29, 5}));
    Search(ai, {10, 20}, {20, 20}, false);

    // The shortest way round is 7 rows along the wall, 4 columns across and 7 rows back, 18 steps
    // in all, so it fits into one stretch.
    const std::vector<MapCell> around = Search(ai, {18, 20}, {22, 20});
    EXPECT_EQ(around.back(), (MapCell{22, 20}));
    for (size_t step = 1; step < around.size(); ++step) {
        const MapCell from = around[step - 1], to = around[step];
        EXPECT_EQ(std::abs(to.Column - from.Column) + std::abs(to.Row - from.Row), 1);
        EXPECT_EQ(GetAIMapCell(to), CostClass::Free);
    }
}

// Walking steers two waypoints ahead, and must not find an earlier path's there.
TEST_F(AIMap, EndsAPathWithItsLastWaypointThreeTimesOver) {
    Load(MapFile());
    const AI ai;
    Path path;
    // Fills 25 waypoints, so that without the repeated end the short path would leave (7, 5) and
    // (8, 5) at indices 2 and 3.
    FindPath(ai, {5, 5}, {40, 5}, path, 200);
    FindPath(ai, {5, 5}, {6, 5}, path, 200);
    for (const int index : {1, 2, 3}) {
        EXPECT_EQ(path[index].Cell, (MapCell{6, 5})) << index;
        EXPECT_EQ(path[index].Position, AIMapToWorld({6, 5})) << index;
        EXPECT_TRUE(path[index].IsEnd()) << index;
    }
}

TEST_F(AIMap, KeepsPathsClearOfTheNearestPlayerByMoreWhenItDrivesFast) {
    Load(MapFile());
    Player truck{.Flags = PlayerFlag::Vehicle};
    AddProjectToPlayer(truck, GetProject());
    BodyOf(truck).BoxMin = AIMapToWorld({10, 8});
    BodyOf(truck).BoxMax = AIMapToWorld({12, 12});
    const AI ai{.NearestPlayer = &truck};

    const std::vector<MapCell> around = Search(ai, {5, 10}, {17, 10});
    EXPECT_EQ(around.back(), (MapCell{17, 10}));
    EXPECT_THAT(around, testing::Not(testing::Contains(MapCell{11, 10})));

    // Three columns, or 6 units, from the truck's box: far enough while it stands, too near once
    // it moves.
    const Waypoint beside[] = {{.Cell = {15, 10}, .Cost = CostClass::Free}, {}};
    EXPECT_FALSE(RouteBlocked(ai, beside));
    BodyOf(truck).Velocity = {2, 9, 0};
    EXPECT_TRUE(RouteBlocked(ai, beside));
}

TEST_F(AIMap, SearchesAgainOnceThePlayerToAvoidHasMoved) {
    Load(MapFile());
    Player walker;
    AddProjectToPlayer(walker, GetProject());
    const auto standAt = [&](MapCell cell) { BodyOf(walker).BoxMin = BodyOf(walker).BoxMax = AIMapToWorld(cell); };
    const AI ai{.NearestPlayer = &walker};

    standAt({11, 20});
    // The start and goal stay the same throughout, so a result kept from an earlier search would
    // show up as a path that ignores the move.
    const std::vector<MapCell> straight = Search(ai, {5, 10}, {17, 10});
    EXPECT_THAT(straight, testing::Contains(MapCell{11, 10}));
    standAt({11, 10});
    EXPECT_THAT(Search(ai, {5, 10}, {17, 10}), testing::Not(testing::Contains(MapCell{11, 10})));
    standAt({11, 20});
    EXPECT_EQ(Search(ai, {5, 10}, {17, 10}), straight);
    // With nobody to avoid, then with somebody on the way, far away, and on the way again.
    EXPECT_EQ(Search(AI{}, {5, 10}, {17, 10}), straight);
    standAt({11, 10});
    EXPECT_THAT(Search(ai, {5, 10}, {17, 10}), testing::Not(testing::Contains(MapCell{11, 10})));
    standAt({40, 50});
    EXPECT_EQ(Search(ai, {5, 10}, {17, 10}), straight);
    // One cell short of the goal, so even the last step has to respect the player.
    standAt({16, 10});
    EXPECT_THAT(Search(ai, {5, 10}, {17, 10}), testing::Not(testing::Contains(MapCell{16, 10})));
}
