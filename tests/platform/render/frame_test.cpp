// What must be true of the picture, on every device.
#include "host/files.h"
#include "host/graphics/hardware.h"
#include "platform/render/back_end.h"
#include "platform/render/render_funcs.h"
#include "platform/render/tga.h"
#include "support/scene.h"
#include "world/projects.h"
#include "world/upcalls.h"

namespace {

// One setup that the tests below are run with. The defaults describe a 16-bit display and a board
// that takes two textures in a pass.
struct Device {
    const char* Name;
    RendererKind Renderer;
    int Bpp = 16;
    int TexturesInAPass = 2;
    bool WBuffer = false;
};

const Device kBlendingDevices[] = {
    {"Hardware", RendererKind::Direct3DHardware},
    {"OneTextureWBuffer32", RendererKind::Direct3DHardware, 32, 1, true},
    {"Glide", RendererKind::Glide},
};
// Kept out of the list above because it runs the Frame tests but not the BlendedFrame ones.
const Device kSoftware{"Software", RendererKind::Direct3DSoftware};

class Frame : public testing::TestWithParam<Device> {
protected:
    // Prepare is called for the scene's first argument, so Options and Hardware() are set before
    // the Scene constructor runs. Setting them in the body would be too late for the device's
    // start.
    Frame() : scene(Prepare(GetParam()), Textures()) { scene.Backdrop("blue.tga"); }

    Scene scene;

private:
    static RendererKind Prepare(const Device& device) {
        Options.BPP = static_cast<uint16_t>(device.Bpp);
        host::Hardware().SimultaneousTextures = device.TexturesInAPass;
        host::Hardware().WBuffer = device.WBuffer;
        return device.Renderer;
    }

    static sample::Tree Textures() {
        // Red at the top left, green at the top right and grey below. A picture that is flipped,
        // mirrored or cut off therefore shows a wrong colour at one of the sampled points.
        const auto quarters = [](float u, float v) { return v < 0.5f ? (u < 0.5f ? kRed : kGreen) : kGrey; };
        sample::Tree tree;
        tree.AddTexture("rust.tga", sample::Picture(16, 16, {{64, 0, 0}}));
        tree.AddTexture("wide.tga", sample::PaintPicture(256, 32, quarters));
        tree.AddTexture("tall.tga", sample::PaintPicture(16, 256, quarters));
        tree.AddTexture("tiny.tga", sample::PaintPicture(4, 4, quarters));
        return tree;
    }
};

// Adds nothing to Frame. It is a type of its own so that its tests can be given a shorter list of
// devices.
class BlendedFrame : public Frame {};

std::string NameOf(const testing::TestParamInfo<Device>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(On, BlendedFrame, testing::ValuesIn(kBlendingDevices), NameOf);
INSTANTIATE_TEST_SUITE_P(On, Frame, testing::ValuesIn(kBlendingDevices), NameOf);
// Frame is instantiated twice, and GoogleTest needs a different prefix for each, hence Also.
INSTANTIATE_TEST_SUITE_P(Also, Frame, testing::Values(kSoftware), NameOf);

TEST_P(Frame, NearerFacesHideFartherOnesInEveryFrame) {
    // The order of making is red, green, grey, but the depths are 700, 600 and 800. Drawing by
    // order alone would leave grey on top.
    scene.Panel("red.tga", {-200, 0, 700});
    Project& between = scene.Panel("green.tga", {-200, 0, 600});
    scene.Panel("grey.tga", {-200, 0, 800});
    scene.Draw();
    EXPECT_THAT(scene.At({-200, 0, 700}), Resembles(kGreen));
    EXPECT_THAT(scene.At({200, 0, 700}), Resembles(kBlue));

    // Green now lies behind both others, so red at 700 is the nearest. A depth left over from the
    // last frame would spoil this.
    between.Position.R.Z = 900;
    scene.Draw();
    EXPECT_THAT(scene.At({-200, 0, 700}), Resembles(kRed));
}

TEST_P(Frame, BlackIsLeftOutOfKeyedFacesOnly) {
    scene.Panel("holed.tga", {-150, 0, 500}, {FaceFlag::ColourKeyed});
    scene.Panel("holed.tga", {150, 0, 500});
    scene.Draw();
    // Both panels are sampled 50 to the left of their centre, at -150 - 50 and 150 - 50. The keyed
    // one lets the backdrop through there and the other shows its black.
    EXPECT_THAT(scene.At({-200, 0, 500}), Resembles(kBlue));
    EXPECT_THAT(scene.At({-100, 0, 500}), Resembles(kGreen));
    EXPECT_THAT(scene.At({100, 0, 500}), Resembles({0, 0, 0}));
}

TEST_P(Frame, AFaceThatPassesTheEyeIsCutAtTheNearPlane) {
    Project& floor = scene.Panel("green.tga", {0, 10, 0}, {FaceFlag::DoubleSided});
    // Turns the panel to lie flat, 10 below the eye, with its centre right under it. Part of it is
    // then behind the eye, and the rest ends between depths 90 and 115.
    floor.Dof.R = {0, 1, 0};
    floor.Up.R = {0, 0, -1};
    scene.Draw();
    // The bottom left corner of the screen sees the floor very close to the eye. A cut too far
    // out, or a face dropped whole, would show blue here.
    EXPECT_THAT(scene.At(5, 475), Resembles(kGreen));
    EXPECT_THAT(scene.At({0, 10, 90}), Resembles(kGreen));
    EXPECT_THAT(scene.At({0, 10, 115}), Resembles(kBlue));
    EXPECT_THAT(scene.At(320, 100), Resembles(kBlue));
}

TEST_P(Frame, PicturesOfAnyShapeCoverTheirFaceAtLowDetailToo) {
    Options.DetailLevel = 0;
    // The shapes are 8 to 1, 1 to 16, and only 4 texels wide. The number beside each name is the X
    // of its panel.
    const std::pair<const char*, float> panels[] = {{"wide.tga", -250}, {"tall.tga", 0}, {"tiny.tga", 250}};
    for (const auto& [texture, x] : panels) scene.Panel(texture, {x, 0, 700});
    scene.Draw();
    for (const auto& [texture, x] : panels) {
        SCOPED_TRACE(texture);
        // Y grows downwards, so -50 is the upper half of the panel.
        EXPECT_THAT(scene.At({x - 50, -50, 700}), Resembles(kRed));
        EXPECT_THAT(scene.At({x + 50, -50, 700}), Resembles(kGreen));
        EXPECT_THAT(scene.At({x - 50, 50, 700}), Resembles(kGrey));
    }
}

TEST_P(Frame, ScreenshotsAreTheRightWayUp) {
    scene.Panel("red.tga", {-200, -150, 500});
    scene.Draw();
    for (const auto& [thumbnail, width] : {std::pair{Thumbnail::None, 640}, {Thumbnail::Small, 80}}) {
        RenderFuncs.ScreenShotFunc("shot.tga", thumbnail);
        const Bytes file = host::ReadFile("shot.tga").value();
        const int height = width * 3 / 4;
        // An 18-byte header and three bytes a pixel, without compression. The small picture is 80
        // x 60, which gives 14,418 bytes.
        ASSERT_EQ(file.size(), 18u + width * height * 3);
        const auto pixel = [&](int x, int rowFromBottom) {
            // Rows are stored from the bottom up and pixels as blue, green, red. The red panel is
            // at the upper left, so it is found at five sixths of the height counted from the
            // bottom.
            const uint8_t* bytes = &file[18 + (rowFromBottom * width + x) * 3];
            return Rgb{bytes[2], bytes[1], bytes[0]};
        };
        EXPECT_THAT(pixel(width / 6, height * 5 / 6), Resembles(kRed));
        EXPECT_THAT(pixel(width / 6, height / 6), Resembles(kBlue));
    }
}

TEST_P(Frame, NoTextureIsLostWhileAnotherHasTheDisplay) {
    SetNoiceTexture("rust.tga", Scene::kLandDetailSlot, 4, 8);
    scene.Land(3000);
    scene.Panel("holed.tga", {0, 0, 500}, {FaceFlag::ColourKeyed});
    // Starts behind the eye, so that it is missing from the first and the last picture alike.
    Project& passing = scene.Panel("red.tga", {0, 0, -500});
    const host::CapturedPicture before = scene.Draw();
    passing.Position.R.Z = 110; // covers the last picture, so that none of it can show through later
    scene.Draw();

    RenderFuncs.SuspendFunc();
    FreezeDirectDraw();
    // Stands for the other program's picture, which overwrites the display between the freeze and
    // the unfreeze.
    host::ShowPicture(std::vector<host::Argb>(16), 4, 4);
    ASSERT_TRUE(UnfreezeDirectDraw());
    RenderFuncs.ResumeFunc();

    passing.Position.R.Z = -500;
    EXPECT_LT(WorstBlockDifference(scene.Draw(), before), 0.5);
}

TEST_P(BlendedFrame, SeeThroughFacesMixWithWhatIsBehindThem) {
    // The later a project is made, the sooner it is drawn: this one would come after the others but for the passes.
    scene.Panel("green.tga", {0, 0, 900});
    // An alpha of 128 out of 255 keeps about half of the green behind, giving 128 and 127. An
    // opacity of 0.25 gives 64 and 191. The additive face adds its 128 of red and leaves the green
    // at 255.
    const struct {
        const char* Texture;
        PanelStyle Style;
        float Opacity;
        Rgb Expected;
    } cases[] = {
        {"red.tga", {.Alpha = 128}, 1, {128, 127, 0}},
        {"red.tga", {}, 0.25f, {64, 191, 0}},
        {"veil.tga", {}, 1, {128, 127, 0}},
        {"veil.tga", {FaceFlag::ColourKeyed}, 1, {128, 127, 0}},
        {"red.tga", {FaceFlag::Additive, 128}, 1, {128, 255, 0}},
    };
    for (const auto& [texture, style, opacity, expected] : cases) {
        Project& front = scene.Panel(texture, {0, 0, 500}, style);
        front.Opacity = opacity;
        scene.Draw();
        EXPECT_THAT(scene.At(320, 240), Resembles(expected)) << texture << " at " << opacity;
        // Without this the next case would be mixed with the panel of this one as well.
        FreeProject(front);
    }
}

TEST_P(BlendedFrame, LandHasItsDetailAddedAndFadesIntoTheDistance) {
    constexpr float kViewDistance = 3000;
    scene.Land(kViewDistance);
    const Vec3 nearby{-100, Scene::kLandLevel, 400}, underWater{100, Scene::kLandLevel, 400};
    scene.Draw();
    scene.Draw(); // the water's detail texture is still selected from the first frame
    EXPECT_THAT(scene.At(nearby), Resembles(kGrey));
    EXPECT_GT(scene.At(underWater).Blue, scene.At(underWater).Red + 100);

    SetNoiceTexture("rust.tga", Scene::kLandDetailSlot, 4, 8);
    scene.Draw();
    // The detail is added to the ground: grey has 128 of red, and the 64 of rust brings it to 192.
    EXPECT_THAT(scene.At(nearby), Resembles({192, 128, 128}));

    // The depth where panel and backdrop weigh the same, about 2679 on Glide and 2277 on Direct3D.
    // At 2000 the panel is still fully red, and at 2800 it has gone.
    const float halfGone = kViewDistance * (GetParam().Renderer == RendererKind::Glide ? 0.893f : 0.759f);
    Project& panel = scene.Panel("red.tga", {0, -200, 0});
    for (const auto& [depth, expected] : {std::pair{2000.0f, kRed}, {halfGone, {128, 0, 127}}, {2800.0f, kBlue}}) {
        panel.Position.R.Z = depth;
        scene.Draw();
        const Rgb seen = scene.At(panel.Position.R);
        EXPECT_NEAR(seen.Red, expected.Red, 16) << depth;
        EXPECT_NEAR(seen.Blue, expected.Blue, 16) << depth;
    }
}

TEST_P(BlendedFrame, AFlareAddsLightUnlessSomethingStandsBeforeIt) {
    // The panel has no red of its own, so the red measured below can only come from the flare.
    // Blue added to the blue backdrop stops at 255.
    Project& lamp = scene.Panel("blue.tga", {0, 0, 500}, {FaceFlag::Additive | FaceFlag::ColourKeyed});
    SetFlags(lamp, ProjectFlag::FlareSource);
    lamp.LightColour = kRed;
    scene.Draw();
    EXPECT_GT(scene.At(320, 240).Red, 150);
    EXPECT_EQ(scene.At(320, 240).Blue, 255);

    // Stands 100 nearer than the lamp and must hide both the panel and its flare. Flare light
    // drawn regardless of depth would add red to the green.
    scene.Panel("green.tga", {0, 0, 400});
    scene.Draw();
    EXPECT_THAT(scene.At(320, 240), Resembles(kGreen));
}

} // namespace
