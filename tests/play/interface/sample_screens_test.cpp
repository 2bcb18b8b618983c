// What the sample's pictures must give the screens that show them: the mission maps and the dialogue box.
#include "base/bytes.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "host/clock.h"
#include "host/files.h"
#include "platform/render/texture_cache.h"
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

// Past the land's edge a map would have nothing to show but that edge drawn out.
TEST(SampleScreens, EveryMissionMapHasLandToItsEdgesAndAnArrowThatStandsOut) {
    const ScratchTree tree;
    tree.CopySampleTree();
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
    }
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
    const double start = host::Now(), readingTime = hint.size() / kReadingSpeed;
    bool stays = true;
    for (int frame = 0; frame < 100'000 && stays && host::Now() - start < readingTime; ++frame) stays = isShown();
    EXPECT_TRUE(stays) << "gone after " << host::Now() - start << " s";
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
