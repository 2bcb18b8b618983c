// What the sample's pictures must give the screens that show them: the mission maps and the dialogue box.
#include "base/bytes.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "host/files.h"
#include "platform/render/texture_cache.h"
#include "platform/shell/timer.h"
#include "sample_data/figures/figures.h"
#include "sample_data/levels/landscape.h"
#include "sample_data/levels/levels.h"
#include "support/fake_screen.h"
#include "support/play.h"
#include "support/scratch_tree.h"
#include "world/screen.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

Picture SamplePicture(const std::string& name) {
    if (!ReadCachedPicture(name)) AddTGAToCache(name);
    return ReadCachedPicture(name).value();
}

int Brightness(const Picture& picture, int x, int y) {
    const size_t at = picture.OffsetOf(x, y);
    return (picture.Pixels[at] + picture.Pixels[at + 1] + picture.Pixels[at + 2]) / 3;
}

// Map units of the game's map, whose 512 columns and first 480 rows are on the screen.
struct MapPoint {
    float U, V;
};

MapPoint OnMap(const sample::LevelPlan& plan, float x, float z) {
    const Bytes file = host::ReadFile(sample::LevelPath(plan, "MAPMTX.DAT")).value();
    ByteReader matrix(file, "MAPMTX.DAT");
    const Vec3 uRow = matrix.Xyz(), vRow = matrix.Xyz();
    return {Dot(uRow, {x, z, 1}), Dot(vRow, {x, z, 1})};
}

bool IsMapObject(const sample::LevelPlan& plan, const std::string& name) {
    const Bytes file = host::ReadFile(sample::LevelPath(plan, "mobjs.dat")).value();
    return AsText(file).find("Name:" + name + "\r\n") != std::string_view::npos;
}

// Past the land's edge a map would have nothing to show but that edge drawn out. Both arrows, north's and the
// player's, stand out on any ground, and nothing covers the player's where a level starts.
TEST(SampleScreens, EveryMissionMapHasLandToItsEdgesAndAnArrowThatStandsOut) {
    const ScratchTree tree;
    tree.CopySampleTree();
    const Picture markers = SamplePicture("mapmark.tga");
    // The player's arrow, in the sheet's top left cell, points up on a dark plate.
    EXPECT_GT(Brightness(markers, 16, 14), 200);
    for (const auto& [x, y] : {std::pair{5, 16}, {27, 16}, {16, 27}}) {
        EXPECT_LT(Brightness(markers, x, y), 80) << x << ", " << y;
        EXPECT_GT(markers.Pixels[markers.OffsetOf(x, y) + 3], 150) << x << ", " << y;
    }
    for (const sample::LevelPlan& plan : sample::LevelPlans()) {
        SCOPED_TRACE(plan.Number);
        const float half = static_cast<float>(plan.Land.Cells) * plan.Land.CellSize / 2;
        const MapPoint northWest = OnMap(plan, -half, half), southEast = OnMap(plan, half, -half);
        constexpr float kRounding = 0.01f;
        EXPECT_LT(northWest.U, kRounding);
        EXPECT_LT(northWest.V, kRounding);
        EXPECT_GT(southEast.U, 512 - kRounding);
        EXPECT_GT(southEast.V, 480 - kRounding);

        // The arrow points up in the top right quarter, on its plate.
        const Picture quarter = SamplePicture(Format("map%d1.tga", plan.Number));
        EXPECT_GT(Brightness(quarter, 228, 32), 200);
        EXPECT_LT(Brightness(quarter, 214, 32), 80);

        // A dry face that lies wholly at sea level is a tooth of sand that sticks out into the water.
        const sample::Terrain terrain(plan.Land);
        const sample::Mesh land = terrain.Faces();
        for (const sample::MeshFace& face : land.Faces) {
            EXPECT_FALSE(face.Alpha == 255 &&
                         std::ranges::all_of(face.Corners, [&](int corner) { return land.Vertices[corner].Y == 0; }))
                << "a flat face at " << land.Vertices[face.Corners[0]].X << ", " << land.Vertices[face.Corners[0]].Z;
        }

        // The card of objectives in the top left corner covers no coast of the airfield's island. The first island's
        // longer card reaches its coast at one corner.
        if (plan.Number == 8) {
            const MapPoint origin = OnMap(plan, 0, 0), east = OnMap(plan, 1, 0);
            const float scale = east.U - origin.U;
            const float cardBottom = 36 + 16 * static_cast<float>(plan.Objectives.size());
            for (float v = 8; v <= cardBottom; v += 4) {
                for (float u = 8; u <= 216; u += 4) {
                    const sample::Spot spot{(u - origin.U) / scale, (origin.V - v) / scale};
                    EXPECT_GT(terrain.Ground(spot).Y, 0) << "land under the card at " << u << ", " << v;
                }
            }
        }

        // The game draws the map's markers over the player's, which at the start they must not hide.
        constexpr float kMarkerWidth = 16;
        for (const sample::Placement& vehicle : plan.Vehicles) {
            if (!IsMapObject(plan, vehicle.Name)) continue;
            const MapPoint mark = OnMap(plan, vehicle.Where.X, vehicle.Where.Z);
            for (const sample::Spot start : plan.TeamAStarts) {
                const MapPoint player = OnMap(plan, start.X, start.Z);
                EXPECT_GE(std::hypot(mark.U - player.U, mark.V - player.V), kMarkerWidth) << vehicle.Name;
            }
        }
    }
}

// An 8-bit picture of the software renderer: its palette and its rows of entries, top row first.
struct PalettePicture {
    explicit PalettePicture(const std::string& path) : File(host::ReadFile(path).value()) {
        ByteReader header(File, path);
        header.Skip(10);
        PixelsAt = header.U32();
        header.Skip(4);
        Width = header.I32();
        Height = header.I32();
    }
    uint8_t Entry(int x, int y) const { return File.at(PixelsAt + (Height - 1 - y) * ((Width + 3) & ~3) + x); }
    int Brightness(int x, int y) const {
        const size_t at = 54 + 4 * Entry(x, y);
        return (File.at(at) + File.at(at + 1) + File.at(at + 2)) / 3;
    }

    Bytes File;
    uint32_t PixelsAt = 0;
    int Width = 0, Height = 0;
};

// The software renderer neither blends nor lays detail textures over the land.
TEST(SampleScreens, TheSoftwareRenderersPicturesShowShadowsAsShapesAndTheLandWithItsGrain) {
    const ScratchTree tree;
    tree.CopySampleTree();
    // Drawn with the colour key, which black is, as a solid patch where it is at least half as dark as in the middle.
    sample::Tree persons;
    sample::AddPersons(persons);
    EXPECT_TRUE(persons.FindModel("manSH")->Shape.Faces.at(0).Flags.Has(FaceFlag::ColourKeyed));
    const PalettePicture shadow("8bits\\manshad.bmp");
    EXPECT_EQ(shadow.Entry(0, 0), 0);
    EXPECT_EQ(shadow.Entry(shadow.Width - 1, shadow.Height / 2), 0);
    for (const int x : {shadow.Width / 2, shadow.Width * 2 / 3}) {
        EXPECT_NE(shadow.Entry(x, shadow.Height / 2), 0) << x;
        EXPECT_LT(shadow.Brightness(x, shadow.Height / 2), 40) << x;
    }

    for (const sample::LevelPlan& plan : sample::LevelPlans()) {
        SCOPED_TRACE(plan.Number);
        const PalettePicture land(Format("8bits\\land%da.bmp", plan.Number));
        // At least one texel in five differs from its left neighbour.
        int changes = 0;
        for (int y = 0; y < land.Height; ++y) {
            for (int x = 1; x < land.Width; ++x) changes += land.Entry(x, y) != land.Entry(x - 1, y);
        }
        EXPECT_GT(changes, land.Height * (land.Width - 1) / 5) << "even patches of colour";
    }
}

// The sea fades out over the faces that reach the shore, rather than ending in a hard line along their edges. The
// ripples of its detail texture, which repeat once a cell, run on from face to face.
TEST(SampleScreens, TheSeaFadesOutTowardsTheShoreWithItsRipplesUnbroken) {
    const sample::LevelPlan& plan = sample::LevelPlans().at(6);
    ASSERT_EQ(plan.Number, 7);
    const sample::Terrain terrain(plan.Land);
    sample::Tree tree;
    sample::AddLandscape(tree, "shore", terrain, plan.Sky);
    const sample::Mesh& land = tree.FindModel("shore")->Shape;
    const sample::Picture* shore = tree.FindTexture("shoref.tga");
    ASSERT_TRUE(shore);
    const int gridVertices = (plan.Land.Cells + 1) * (plan.Land.Cells + 1);
    const auto opacityAt = [&](TexCoord at) {
        const auto texel = [](float share, int size) {
            return ((ToInt(std::floor(share * size)) % size) + size) % size;
        };
        return shore->At(texel(at.U, shore->Width), texel(at.V, shore->Height)).Alpha;
    };
    int shoreFaces = 0;
    for (const sample::MeshFace& face : land.Faces) {
        if (face.Alpha == 255) continue;
        TexCoord middle{};
        for (const TexCoord corner : face.TexCoords) middle = {middle.U + corner.U / 3, middle.V + corner.V / 3};
        for (size_t i = 0; i < face.Corners.size(); ++i) {
            const TexCoord corner = face.TexCoords[i];
            EXPECT_NEAR(16 * corner.U, std::round(16 * corner.U), 1e-3f);
            EXPECT_NEAR(16 * corner.V, std::round(16 * corner.V), 1e-3f);
            if (face.Texture != "shoref.tga") continue;
            const TexCoord nearCorner{corner.U + 0.1f * (middle.U - corner.U), corner.V + 0.1f * (middle.V - corner.V)};
            if (face.Corners[i] < gridVertices) {
                EXPECT_LT(opacityAt(nearCorner), 40);
            } else {
                EXPECT_GT(opacityAt(nearCorner), 215);
            }
        }
        shoreFaces += face.Texture == "shoref.tga";
    }
    EXPECT_GT(shoreFaces, 50);
}

// The last column of the text window reaches into the portrait, which leaves that much of its left edge clear.
// A hint stays as long as its voice lasts, which must leave time to read it. The box keeps the time of the real
// clock, not the ticks': a slow frame only lengthens its fading.
TEST(SampleScreens, AHintStaysLongEnoughToBeRead) {
    constexpr double kReadingSpeed = 12; // characters a second
    const std::string hint = sample::Level1().Story.Opening;
    Play play(1);
    WatchRealScreen();
    const auto isShown = [&] {
        ClearDrawn();
        play.Run(1);
        DisplayWorld();
        return DrawnText().find("press 2 to draw") != std::string::npos;
    };
    int ticks = 0;
    while (ticks < 400 && !isShown()) ++ticks;
    ASSERT_LT(ticks, 400) << "the hint never came";
    // The game's clock is the test's, a tick's time for each tick run.
    const double start = GetTime(), readingTime = hint.size() / kReadingSpeed;
    bool stays = true;
    while (stays && GetTime() - start < readingTime) stays = isShown();
    EXPECT_TRUE(stays) << "gone after " << GetTime() - start << " s";
}

TEST(SampleScreens, ALongLineOfAHintKeepsClearOfThePortrait) {
    Play play(1);
    WatchRealScreen();
    for (int frame = 0; frame < 400 && DrawnText().find("press 2 to draw") == std::string::npos; ++frame) {
        ClearDrawn();
        play.Run(1);
        DisplayWorld();
    }
    ASSERT_THAT(DrawnText(), testing::HasSubstr("press 2 to draw"));
    const std::vector<DrawnChar> characters = DrawnChars();
    const std::string name = "DlgAOff.tga"; // the speaker of the hints
    const std::vector<Quad> portraits = DrawnQuads(name);
    ASSERT_EQ(portraits.size(), 1u) << "another speaker";
    const Quad& portrait = portraits.front();

    // A blank may stand in the column past the last.
    int inkRight = 0;
    for (const DrawnChar& character : characters) {
        if (character.Code != ' ') inkRight = std::max(inkRight, character.X + 8 * ScreenWidth / 640);
    }
    const Picture picture = SamplePicture(name);
    const float texelWidth = static_cast<float>(portrait.X[2] - portrait.X[0]) / picture.Width;
    const int covered = static_cast<int>(std::ceil((inkRight - portrait.X[0]) / texelWidth));
    ASSERT_GT(covered, 0) << "the line no longer reaches the portrait";
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < covered; ++x) ASSERT_EQ(picture.Pixels[picture.OffsetOf(x, y) + 3], 0) << x << ", " << y;
    }
}

} // namespace
