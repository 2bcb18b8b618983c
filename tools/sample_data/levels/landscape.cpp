#include "sample_data/levels/landscape.h"

#include "base/fatal.h"
#include "base/text.h"

#include <algorithm>

namespace sample {
namespace {

// The painting is cut into square tiles. Close up it is a blur, to which a fine grain is added.
constexpr int kTilesAcross = 2;
constexpr int kTileSize = 256;
constexpr int kGrainSlot = 1;
constexpr float kGrainRepeats = 64; // across a tile
constexpr int kGrainLevels = 8;

constexpr float kWaterRepeat = 2560;
constexpr float kWaveHeight = 4;
constexpr float kRoadHalfWidth = 60;
constexpr float kBeachHeight = 14;

struct Ground {
    Rgb Dark, Light, Rock, Beach, Road;
};
// By climate.
constexpr Ground kGrounds[] = {
    {{48, 84, 34}, {104, 130, 54}, {104, 98, 90}, {190, 172, 122}, {128, 106, 76}},
    {{160, 124, 74}, {200, 170, 112}, {136, 92, 62}, {204, 184, 136}, {116, 96, 72}},
    {{186, 196, 212}, {222, 226, 232}, {96, 98, 106}, {150, 156, 164}, {136, 132, 130}},
};

// Each picture paints a margin of the land around its tile, so that neighbouring tiles meet without a seam also in
// the smaller mip levels, where filtering reaches past a tile's edge. The margin is a whole number of repeats of the
// grain, which the game lays at the tile's texture coordinates times kGrainRepeats: so the grain runs on across too.
constexpr int kTileMargin = 16;
static_assert(kTileMargin * static_cast<int>(kGrainRepeats) % kTileSize == 0);
float TexelPlace(float share) { return (kTileMargin + share * (kTileSize - 2 * kTileMargin)) / kTileSize; }
float ShareOfTile(float place) { return (place * kTileSize - kTileMargin) / (kTileSize - 2 * kTileMargin); }

std::string TileName(std::string_view landscape, int tile) {
    return Format("%s%c.tga", std::string(landscape).c_str(), 'a' + tile);
}

Picture PaintTile(const Terrain& terrain, int tile, Rgb light) {
    const float width = 2 * terrain.HalfSize() / kTilesAcross;
    const Spot first{tile % kTilesAcross * width - terrain.HalfSize(),
                     tile / kTilesAcross * width - terrain.HalfSize()};
    const float half = terrain.HalfSize();
    return PaintPicture(kTileSize, kTileSize, [&](float u, float v) {
        const Spot spot{first.X + ShareOfTile(u) * width, first.Z + ShareOfTile(v) * width};
        return Tinted(LandColour(terrain, {std::clamp(spot.X, -half, half), std::clamp(spot.Z, -half, half)}), light);
    });
}

void MapOntoTile(MeshFace& face, const Mesh& mesh, std::string_view landscape, float halfSize) {
    const auto inTiles = [&](int corner) {
        return (mesh.Vertices[corner] + Vec3{halfSize, 0, halfSize}) * (kTilesAcross / (2 * halfSize));
    };
    const Vec3 centre = (inTiles(face.Corners[0]) + inTiles(face.Corners[1]) + inTiles(face.Corners[2])) / 3;
    const int column = ToInt(centre.X), row = ToInt(centre.Z);
    face.Texture = TileName(landscape, row * kTilesAcross + column);
    face.Flags = FaceFlags::FromRaw(kGrainSlot << kDetailSlotShift);
    for (const int corner : face.Corners) {
        face.TexCoords.push_back({TexelPlace(inTiles(corner).X - column), TexelPlace(inTiles(corner).Z - row)});
    }
}

void MapAsWater(MeshFace& face, const Mesh& mesh, const std::string& texture) {
    face.Texture = texture;
    for (const int corner : face.Corners) {
        face.TexCoords.push_back({mesh.Vertices[corner].X / kWaterRepeat, mesh.Vertices[corner].Z / kWaterRepeat});
    }
}

// The water over a face that reaches the shore fades out towards the corners that lie on it, so that the sea does not
// end in a hard line along the faces' edges. Each such face lays the corner of its cell onto a patch of the shore's
// picture whose opacity runs from none at those corners to full at the others. A patch is as wide as a cell is in
// the water's texture coordinates, and patches start a whole number of cells apart, so that the ripples of the
// detail texture, which repeat once a cell, run on across from the faces beside.
class ShoreWater {
public:
    ShoreWater(const Terrain& terrain, std::string texture)
        : Texture(std::move(texture)), CellSize(terrain.Shape().CellSize),
          GridVertices(Square(terrain.Shape().Cells + 1)) {
        if (kWaterRepeat != kCellsAcross * CellSize)
            FatalError("A cell of the land must be a sixteenth of the water's repeat");
    }

    bool IsEmpty() const { return Patches.empty(); }

    // False for water that lies wholly off the shore.
    bool Map(MeshFace& face, const Mesh& mesh) {
        const auto onShore = [&](int corner) { return corner < GridVertices; };
        if (std::ranges::none_of(face.Corners, onShore)) return false;
        float left = std::numeric_limits<float>::max(), top = left;
        for (const int corner : face.Corners) {
            left = std::min(left, mesh.Vertices[corner].X);
            top = std::min(top, mesh.Vertices[corner].Z);
        }
        Patch patch;
        for (const int corner : face.Corners) {
            const Vec3 at = mesh.Vertices[corner];
            patch.push_back({ToInt((at.X - left) / CellSize), ToInt((at.Z - top) / CellSize), !onShore(corner)});
        }
        const auto found = std::ranges::find(Patches, patch);
        const int slot = static_cast<int>(found - Patches.begin());
        if (found == Patches.end()) Patches.push_back(patch);
        if (slot >= kSlotsAcross * kSlotsAcross) FatalError("The shore has too many kinds of faces");

        face.Texture = Texture;
        const float slotU = 2.0f * (slot % kSlotsAcross) / kCellsAcross,
                    slotV = 2.0f * (slot / kSlotsAcross) / kCellsAcross;
        for (const int corner : face.Corners) {
            const Vec3 at = mesh.Vertices[corner];
            face.TexCoords.push_back({slotU + (at.X - left) / kWaterRepeat, slotV + (at.Z - top) / kWaterRepeat});
        }
        return true;
    }

    // Each patch with a margin of a cell on two sides, which goes on from its edges.
    Picture Painted(Rgb colour) const {
        constexpr int kTexelsACell = kPictureSize / kCellsAcross;
        Picture picture(kPictureSize, kPictureSize, {colour, 0});
        for (size_t slot = 0; slot < Patches.size(); ++slot) {
            const int firstX = static_cast<int>(slot) % kSlotsAcross * 2 * kTexelsACell;
            const int firstY = static_cast<int>(slot) / kSlotsAcross * 2 * kTexelsACell;
            for (int y = 0; y < 2 * kTexelsACell; ++y) {
                for (int x = 0; x < 2 * kTexelsACell; ++x) {
                    const float u = std::min((x + 0.5f) / kTexelsACell, 1.0f),
                                v = std::min((y + 0.5f) / kTexelsACell, 1.0f);
                    picture.At(firstX + x, firstY + y).Alpha = ToInt<uint8_t>(255 * OpacityIn(Patches[slot], u, v));
                }
            }
        }
        return picture;
    }

private:
    struct Corner {
        int Column = 0, Row = 0; // within the cell, 0 or 1
        bool Offshore = false;
        friend bool operator==(const Corner&, const Corner&) = default;
    };
    using Patch = std::vector<Corner>;

    // A triangle's opacity at (u, v) of its cell, from the plane through its three corners.
    static float OpacityIn(const Patch& patch, float u, float v) {
        const Vec3 a{static_cast<float>(patch[0].Column), static_cast<float>(patch[0].Row), 0};
        const Vec3 b{static_cast<float>(patch[1].Column), static_cast<float>(patch[1].Row), 0};
        const Vec3 c{static_cast<float>(patch[2].Column), static_cast<float>(patch[2].Row), 0};
        const float area = Cross(b - a, c - a).Z;
        const Vec3 p{u, v, 0};
        const float shareB = Cross(p - a, c - a).Z / area, shareC = Cross(b - a, p - a).Z / area;
        const float shareA = 1 - shareB - shareC;
        const float opacity = shareA * patch[0].Offshore + shareB * patch[1].Offshore + shareC * patch[2].Offshore;
        return std::clamp(opacity, 0.0f, 1.0f);
    }

    static constexpr int kPictureSize = 256;
    static constexpr int kCellsAcross = 16; // cells to one repeat of the water's texture
    static constexpr int kSlotsAcross = kCellsAcross / 2;

    std::string Texture;
    float CellSize;
    int GridVertices;
    std::vector<Patch> Patches;
};

} // namespace

void AddLandTextures(Tree& tree) {
    tree.AddTexture("grain.tga", PaintPicture(128, 128, [](float u, float v) {
                        const float speck = WhiteNoise(ToInt(u * 128), ToInt(v * 128), 3);
                        return Mix({1, 1, 1}, {44, 44, 36}, 0.5f * speck + 0.5f * CloudNoise(u, v, 8, 4));
                    }));
}

void AddLandscape(Tree& tree, std::string_view name, const Terrain& terrain, Sky sky) {
    const Rgb light = LandLightOf(sky);
    for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
        tree.AddTexture(TileName(name, tile), PaintTile(terrain, tile, light));
    }
    const std::string water = TileName(name, kTilesAcross * kTilesAcross);
    // Of one colour, as the shore's picture cannot follow blotches; the ripples of its detail texture give it life.
    const Rgb waterColour = Tinted({30, 87, 135}, light);
    tree.AddTexture(water, PaintPicture(32, 32, [&](float, float) { return waterColour; }));

    Mesh mesh = terrain.Faces();
    ShoreWater shore(terrain, TileName(name, kTilesAcross * kTilesAcross + 1));
    for (MeshFace& face : mesh.Faces) {
        if (face.Alpha == 255) {
            MapOntoTile(face, mesh, name, terrain.HalfSize());
        } else if (!shore.Map(face, mesh)) {
            MapAsWater(face, mesh, water);
        }
    }
    if (!shore.IsEmpty()) {
        tree.AddTexture(TileName(name, kTilesAcross * kTilesAcross + 1), shore.Painted(waterColour));
    }
    // The game draws them in this order, and every change of texture costs.
    std::ranges::stable_sort(mesh.Faces, {}, &MeshFace::Texture);
    tree.AddModel(name, {.Shape = std::move(mesh), .Middle = Mesh{}, .WithEdges = true});
}

void SetUpLandscape(ScriptBuilder& script, std::string_view name, Sky sky, float viewDistance, Horizon horizon) {
    SetUpLight(script, sky);
    script.Call("ZOLSetWater", 0, kWaveHeight);
    script.Call("ZOLSetNoiceTexture", "grain.tga", kGrainSlot, kGrainRepeats, kGrainLevels);
    script.Call("ZOLSetLandscape", name, DomeOf(sky, horizon), 0, viewDistance);
}

Rgb LandColour(const Terrain& terrain, Spot spot) { return LandColour(terrain, spot, terrain.Ground(spot).Y); }

Rgb LandColour(const Terrain& terrain, Spot spot, float depth) {
    const LandShape& shape = terrain.Shape();
    const Ground& ground = kGrounds[static_cast<int>(shape.Climate)];
    const float u = spot.X / (2 * terrain.HalfSize()) + 0.5f, v = spot.Z / (2 * terrain.HalfSize()) + 0.5f;
    const float patch = CloudNoise(u, v, 24, shape.Seed + 1);
    const Vec3 normal = terrain.Normal(spot);

    Rgb colour = Mix(ground.Dark, ground.Light, 2 * patch - 0.5f);
    colour = Mix(colour, ground.Rock, (0.92f + normal.Y) * 12 + patch - 0.5f);
    colour = Mix(colour, ground.Beach, 2 + depth / kBeachHeight - patch);
    colour = Mix(colour, ground.Road, 3.5f - 3 * terrain.DistanceToRoad(spot) / kRoadHalfWidth);
    colour = Mix(colour, {14, 40, 64}, depth / 120);
    return Brighten(colour, 0.4f + 0.95f * std::max(Dot(normal, UnitOr(kTowardSun)), 0.0f));
}

} // namespace sample
