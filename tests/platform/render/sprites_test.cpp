// Flares and weather, by the quads that they ask for.
#include "platform/render/render_funcs.h"
#include "platform/render/weather.h"
#include "support/scene.h"
#include "world/lighting.h"
#include "world/projects.h"
#include "world/sky.h"
#include "world/upcalls.h"

namespace {

struct DrawnQuad : Quad {
    TextureHandle Texture;

    int Width() const { return X[2] - X[0]; }
};

// The draw hook captures nothing, so the quads it records need storage outside the fixture.
std::vector<DrawnQuad> gQuads;

class Sprites : public testing::Test {
protected:
    Sprites() {
        scene.Backdrop("blue.tga");
        // This first draw comes before the hook is set, so its quads are not recorded.
        scene.Draw();
        RenderFuncs.DrawQuadFunc = [](TextureHandle texture, const Quad& quad) { gQuads.push_back({quad, texture}); };
    }

    // Returns gQuads itself, so the result holds one frame and the next call overwrites it.
    const std::vector<DrawnQuad>& NextFrame() {
        gQuads.clear();
        scene.Draw();
        return gQuads;
    }

    Project& Lamp(Vec3 position) {
        Project& lamp = scene.Panel("red.tga", position);
        SetFlags(lamp, ProjectFlag::FlareSource);
        return lamp;
    }

    Scene scene{RendererKind::Direct3DHardware};
};

// Only the depth changes here: 310 gives the glare and four halos, 410 a single quad and 1300
// nothing. A halo has a fifth of the glare's alpha, 0.95 / 5 = 0.19.
TEST_F(Sprites, HalosShowOnlyNearTheMiddleOfTheView) {
    Project& lamp = Lamp({0, 0, 310});
    ASSERT_EQ(NextFrame().size(), 5u);
    const int widths[] = {80, 20, 40, 64, 120};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gQuads[i].Width(), widths[i]);
        EXPECT_NEAR(gQuads[i].Alpha, i == 0 ? 0.95f : 0.19f, 1e-4);
        EXPECT_EQ(gQuads[i].Depth, 290);
    }

    lamp.Position.R.Z = 410;
    EXPECT_EQ(NextFrame().size(), 1u);
    lamp.Position.R.Z = 1300;
    EXPECT_EQ(NextFrame().size(), 0u);
}

TEST_F(Sprites, TheSunShowsItsHalosButNoGlare) {
    gSky = Lamp({}).ProInx;
    LightDirection.R = UnitOr({0.1f, -0.1f, 1});
    scene.Land(5000);
    ASSERT_EQ(NextFrame().size(), 4u);
    EXPECT_EQ(gQuads[0].Texture, RequestTexture("flare1", false));
}

TEST_F(Sprites, AFlareDiesAwayPastTheEdgeAndFromTheSide) {
    // At this depth a unit is a pixel.
    Project& lamp = Lamp({0, 0, 520});
    // The width falls by 10 for each unit past 320.5: 4 units leave 40 of the 80, and 8 leave no
    // quad at all, which the empty check turns into 0.
    for (const auto& [x, width] : {std::pair{320.5f, 80}, {324.5f, 40}, {328.5f, 0}}) {
        lamp.Position.R.X = x;
        EXPECT_EQ(NextFrame().empty() ? 0 : gQuads[0].Width(), width) << x;
    }

    lamp.Position.R.X = 0;
    SetFlags(lamp, ProjectFlag::FlareFrontOnly);
    lamp.Dof.R = {0, 0, -1};
    EXPECT_EQ(NextFrame().size(), 1u);
    lamp.Dof.R = {1, 0, 0};
    EXPECT_EQ(NextFrame().size(), 0u);
}

TEST_F(Sprites, SnowStartsOnTheThirdFrameAndKeepsUpWithTheCamera) {
    SetWeatherType(WeatherKind::Snow);
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_FALSE(NextFrame().empty());

    Camera().Position.R = {0, 0, -20000};
    // After the jump the flakes get four frames to gather round the camera; only the last of these
    // stays in gQuads.
    for (int i = 0; i < 4; ++i) NextFrame();
    EXPECT_GT(gQuads.size(), 100u);
    for (const DrawnQuad& flake : gQuads) {
        EXPECT_EQ(flake.Texture, RequestTexture("snoflake", false));
        // Size follows depth: a flake at depth 50 is about 4 pixels wide.
        EXPECT_NEAR(flake.Width(), 200 / flake.Depth, 1);
    }

    SetWeatherType(static_cast<WeatherKind>(5), "red.tga");
    // Four frames outlast the two empty ones that snow starts with, so a late start cannot pass
    // for no weather.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(NextFrame().empty());
}

TEST_F(Sprites, ARainDropThatWasPutBackShowsFromItsSecondFrameOn) {
    SetWeatherType(WeatherKind::Rain);
    NextFrame();
    NextFrame();
    Project& cloud = *ActiveProjects;
    // Relies on the weather being the head of ActiveProjects.
    for (Vertex* drop : cloud.Large()->Vertices) drop->R = {0, 0, -50};
    EXPECT_TRUE(NextFrame().empty()) << "all are put back";
    EXPECT_TRUE(NextFrame().empty()) << "none has a last position yet";
    ASSERT_FALSE(NextFrame().empty());
    // Corners 2 and 3 coincide, so a drop is drawn as a triangle.
    EXPECT_EQ(gQuads[0].X[3], gQuads[0].X[2]);
    EXPECT_EQ(gQuads[0].Y[3], gQuads[0].Y[2]);
}

} // namespace
