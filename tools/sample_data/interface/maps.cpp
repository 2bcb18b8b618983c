// A level's mission map: its land from above, with a card in the corner on which the objectives get ticked off.
#include "base/text.h"
#include "sample_data/interface/icon_drawings.h"
#include "sample_data/interface/inks.h"
#include "sample_data/interface/interface.h"
#include "sample_data/levels/landscape.h"
#include "sample_data/levels/levels.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ink;

constexpr int kQuarterSize = 256;
constexpr int kMapSize = 2 * kQuarterSize;
// The screen cuts off the map's bottom rows.
constexpr Point kCentre{256, 240};

constexpr int kCardLeft = 8, kCardTop = 8, kCardRight = 216;
constexpr int kRowHeight = 16;

// North is up, and an island fills the map. The land is never narrower than the map's 512 columns, or the ground
// beyond its edge would be painted with its edge's colours drawn out sideways. An island lies as low as the land's
// edge allows, so that its north coast keeps clear of the card in the top left corner.
struct Projection {
    explicit Projection(const Terrain& terrain) {
        const float coast = terrain.Shape().CoastRadius;
        const float reach = coast > 0 ? std::min(1.25f * coast, terrain.HalfSize()) : terrain.HalfSize();
        Scale = std::max(kCentre.Y / reach, kCentre.X / terrain.HalfSize());
        if (coast > 0) Centre.Y += std::floor(terrain.HalfSize() * Scale - kCentre.Y);
    }

    Point ToMap(Spot spot) const { return {Centre.X + spot.X * Scale, Centre.Y - spot.Z * Scale}; }
    Spot ToLand(Point point) const { return {(point.X - Centre.X) / Scale, (Centre.Y - point.Y) / Scale}; }

    float Scale; // map units to one of the world's
    Point Centre = kCentre;
};

// The ground meets the sea along the edges of the land's faces. Averaged over about a face, its depth gives the coast
// and the beach the line of the land's lie rather than the steps of its faces.
float CoastDepth(const Terrain& terrain, Spot spot) {
    constexpr int kSteps = 2;
    const float step = terrain.Shape().CellSize / kSteps;
    float sum = 0;
    for (int dz = -kSteps; dz <= kSteps; ++dz) {
        for (int dx = -kSteps; dx <= kSteps; ++dx) sum += terrain.Ground({spot.X + dx * step, spot.Z + dz * step}).Y;
    }
    return sum / Square(2 * kSteps + 1);
}

Rgb MapColour(const Terrain& terrain, Spot spot) {
    constexpr Rgb kShallows{104, 160, 184}, kDeep{44, 84, 124};
    const float limit = terrain.HalfSize() - 1;
    spot = {std::clamp(spot.X, -limit, limit), std::clamp(spot.Z, -limit, limit)};
    const float depth = CoastDepth(terrain, spot);
    return Mix(Mix(LandColour(terrain, spot, depth), kPaper.Colour, 0.2f), Mix(kShallows, kDeep, depth / 60),
               depth / 3 + 0.5f);
}

void DrawGrid(Picture& map) {
    constexpr int kSpacing = 64;
    Drawing grid;
    for (float at = kSpacing; at < kMapSize; at += kSpacing) {
        grid.push_back(Oblong(Faint(kCoal, 40), at - kSpacing / 2, 0, at - kSpacing / 2 + 1, kMapSize));
        grid.push_back(Oblong(Faint(kCoal, 40), 0, at - kSpacing / 2, kMapSize, at - kSpacing / 2 + 1));
    }
    Draw(map, grid);
    // On a plate of its own, like the card, or snow would swallow it.
    Draw(map, {Oblong(Faint(kCoal, 200), 468, 6, 500, 64, 5),
               Outline(kPaper, {{484, 14}, {492, 42}, {484, 36}, {476, 42}})});
    LetterCentred(map, "N", 484, 58, {13, kPaper});
}

// Trees are dots, and whatever is large enough to be a building or a wall is a block.
void DrawScenery(Picture& map, const Tree& tree, const LevelPlan& plan, const Terrain& terrain) {
    constexpr float kSmallestBuilding = 30;
    constexpr Pixel kFoliage{{40, 84, 44}, 150};
    const Projection projection(terrain);
    for (const Grove& grove : plan.Groves) {
        for (const Placement& plant : Strew(grove, terrain))
            Draw(map, {Disc(kFoliage, projection.ToMap(plant.Where), 1.8f)});
    }
    for (const std::vector<Spot>& wall : plan.Walls) {
        for (size_t i = 1; i < wall.size(); ++i) {
            Draw(map, {Stroke(kCoal, projection.ToMap(wall[i - 1]), projection.ToMap(wall[i]), 1.4f)});
        }
    }
    for (const Placement& object : plan.Objects) {
        const Model* model = tree.FindModel(BeforeDot(object.Name));
        if (!model) continue;
        float reach = 0;
        for (const Vec3 vertex : model->Shape.Vertices) reach = std::max(reach, std::fabs(vertex.X));
        if (reach < kSmallestBuilding) continue;
        const float half = std::max(reach * projection.Scale, 2.0f);
        Draw(map, {Oblong({{96, 60, 48}}, -half, -half, half, half)}, projection.ToMap(object.Where));
    }
}

Picture LandMap(const Tree& tree, const LevelPlan& plan, const Terrain& terrain) {
    const Projection projection(terrain);
    const Picture rough = PaintPicture(kQuarterSize, kQuarterSize, [&](float u, float v) {
        return MapColour(terrain, projection.ToLand({u * kMapSize, v * kMapSize}));
    });
    Picture map = Resampled(rough, {0, 0}, {kQuarterSize, kQuarterSize}, kMapSize);
    DrawScenery(map, tree, plan, terrain);
    DrawGrid(map);
    return map;
}

int RowTop(size_t objective) { return kCardTop + 24 + kRowHeight * static_cast<int>(objective); }

void DrawCard(Picture& map, const LevelPlan& plan, bool done) {
    Draw(map, {Oblong(Faint(kCoal, 200), kCardLeft, kCardTop, kCardRight, RowTop(plan.Objectives.size()) + 4, 5)});
    Letter(map, ToUpper(plan.Story.Title), kCardLeft + 8, kCardTop + 17, {12, kBrass, 1});
    for (size_t i = 0; i < plan.Objectives.size(); ++i) {
        Draw(map, CheckBox(done), {kCardLeft + 5, static_cast<float>(RowTop(i))});
        Letter(map, plan.Objectives[i].Text, kCardLeft + 23, RowTop(i) + 12, {11, done ? kGreen : kPaper});
    }
}

// The game leaves out the first hundredth of each picture.
Picture Quarter(const Picture& map, int quarter) {
    constexpr float kMargin = kQuarterSize * 0.01f / 0.99f;
    const float left = quarter % 2 * kQuarterSize, top = quarter / 2 * kQuarterSize;
    return Resampled(map, {left - kMargin, top - kMargin}, {left + kQuarterSize, top + kQuarterSize}, kQuarterSize);
}

Bytes MatrixFile(const Projection& projection) {
    ByteWriter file;
    file.Xyz({projection.Scale, 0, projection.Centre.X});
    file.Xyz({0, -projection.Scale, projection.Centre.Y});
    file.Xyz({0, 0, 1});
    return file.Data();
}

// The card lies in quarter 0, which has a second picture with every objective done.
void AddObjectiveCard(Tree& tree, Picture& map, const LevelPlan& plan) {
    Picture done = map;
    DrawCard(map, plan, false);
    DrawCard(done, plan, true);
    tree.AddTexture(Format("map%d0a.tga", plan.Number), Quarter(done, 0));

    std::string rows = "0\n";
    for (size_t i = 0; i < plan.Objectives.size(); ++i) {
        rows += Format("%d,%d,%d,%d\n", kCardLeft, RowTop(i), kCardRight - kCardLeft, kRowHeight);
    }
    tree.AddText(LevelPath(plan, "MAPOBJ.TXT"), rows);
}

} // namespace

float MapScale(const LevelPlan& plan) { return Projection(Terrain(plan.Land)).Scale; }

void AddMissionMap(Tree& tree, const LevelPlan& plan) {
    const Terrain terrain(plan.Land);
    Picture map = LandMap(tree, plan, terrain);
    if (!plan.Objectives.empty()) AddObjectiveCard(tree, map, plan);
    for (int quarter = 0; quarter < 4; ++quarter) {
        tree.AddTexture(Format("map%d%d.tga", plan.Number, quarter), Quarter(map, quarter));
    }
    tree.AddFile(LevelPath(plan, "MAPMTX.DAT"), MatrixFile(Projection(terrain)));
}

} // namespace sample
