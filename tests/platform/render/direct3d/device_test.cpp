/*
 * Runs the Direct3D device and its textures against a machine described by the shared Hardware()
 * object. A test sets up that machine and Options, then builds a Scene or calls Restart, because
 * the device makes its choices while it starts. After that it reads the chosen formats, the
 * surfaces or the drawn picture. The texture tests also go through the cache of names and its
 * saved list. Bitmap reading is tested on a file built byte by byte.
 */
#include "platform/render/direct3d/device.h"

#include "host/files.h"
#include "host/graphics/bitmap.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/render_funcs.h"
#include "support/fatal.h"
#include "support/scene.h"
#include "world/world_frame.h"

#include <thread>

using namespace host;

namespace {

// A change to Hardware() has no effect on a running device, so it is taken down and started anew.
// The result is false when the start fails.
bool Restart() {
    RestoreD3D();
    return InitD3D();
}

// Follows the chain of attached surfaces to its null end. The top surface counts too, so a texture
// without smaller levels gives 1.
int LevelsOf(const D3DTexture* texture) {
    int levels = 0;
    for (const Surface* level = texture->Surface; level; level = level->GetAttachedSurface()) ++levels;
    return levels;
}

TEST(Direct3D, ChoosesFromWhatTheMachineOffers) {
    Hardware().Drivers = {{"display", ""}, {"board", ""}};
    Hardware().TextureFormats = {kArgb4444, kRgb565, kArgb8888, kArgb1555, kRgb555};
    // The 32-bit format is deeper but carries a stencil, and the plain 24-bit one is expected to
    // win.
    Hardware().DepthFormats = {{DDPF_ZBUFFER, 16}, {DDPF_ZBUFFER, 24}, {DDPF_ZBUFFER | DDPF_STENCILBUFFER, 32}};
    const Scene scene(RendererKind::Direct3DHardware);
    EXPECT_EQ(D3D.TexelFormat, kRgb565);
    EXPECT_EQ(D3D.AlphaTexelFormat, kArgb4444);
    EXPECT_EQ(D3D.DepthFormat.BitCount, 24);

    Hardware().WBuffer = true;
    // Card -1 ends up on the board, and 5 is past the two drivers, which leaves D3D.Driver null.
    // With a W-buffer the depth is 16 bits, although 24 is still offered.
    for (const auto& [card, driver] : {std::pair{1, "board"}, {-1, "board"}, {0, "display"}, {5, "primary"}}) {
        VideoCard = card;
        ASSERT_TRUE(Restart());
        EXPECT_STREQ(D3D.Driver ? D3D.Driver->Name : "primary", driver);
        EXPECT_EQ(D3D.DepthFormat.BitCount, 16);
    }

    Hardware().TextureFormats = {kRgb565};
    EXPECT_EQ(FatalText(Restart), "Direct3D could not handle alpha textures!");
}

TEST(Direct3D, AFailedStartGivesUpAndUndoesEverything) {
    const Scene scene(RendererKind::Direct3DHardware);
    // A copy of the working machine, put back below after two different failures.
    const GraphicsHardware sound = Hardware();
    Hardware().VideoMemory = 0;
    EXPECT_FALSE(Restart());
    EXPECT_FALSE(RenderFuncs.RenderFrameFunc);
    Hardware().Drivers.clear();
    EXPECT_FALSE(Restart());
    Hardware() = sound;
    EXPECT_TRUE(Restart()) << "the display is still held";
}

TEST(Direct3D, ShowsNeitherAnEmptyFrameNorTheFirstNine) {
    Scene scene(RendererKind::Direct3DHardware);
    for (int i = 0; i < 12; ++i) UpdateWorldFrame();
    scene.Backdrop("blue.tga");
    for (int i = 0; i < 12; ++i) UpdateWorldFrame();
    // Twelve filled updates less the first nine leave three. The twelve empty ones do not count
    // towards the nine, or all twelve filled ones would show.
    EXPECT_EQ(PresentCount(), 3);
}

TEST(Direct3DTextures, GetTheirLevelsAndSizes) {
    sample::Tree tree;
    tree.AddTexture("flat.tga", sample::Picture(64, 32));
    tree.AddTexture("gunshot.tga", sample::Picture(64, 64));
    tree.AddTexture("large.tga", sample::Picture(256, 64));
    tree.AddTexture("middle.tga", sample::Picture(128, 128));
    tree.AddTexture("stripes.tga", sample::PaintPicture(4, 4, [](float u, float) { return u < 0.25f ? kRed : kBlue; }));
    Options.DetailLevel = 0;
    const Scene scene(RendererKind::Direct3DHardware, tree);
    // The levels are 64x32, 32x16, 16x8, 8x4 and 4x2.
    EXPECT_EQ(LevelsOf(CreateTexture("flat")), 5);
    EXPECT_EQ(LevelsOf(CreateTexture("GunShot")), 1);
    // At detail level 0 the 256x64 picture is halved to 128x32, while one of 128x128 keeps its
    // size.
    EXPECT_EQ(CreateTexture("large")->Surface->GetSurfaceDesc().Width, 128);
    EXPECT_EQ(CreateTexture("large")->Surface->GetSurfaceDesc().Height, 32);
    EXPECT_EQ(CreateTexture("middle")->Surface->GetSurfaceDesc().Width, 128);

    PixelView half;
    ASSERT_EQ(CreateTexture("stripes")->Surface->GetAttachedSurface()->Lock(half), DD_OK);
    // Only the leftmost of the four columns is red. The first texel of the half-size level mixes
    // it with a blue one, and 31 / 2 gives 15 in both the red and the blue bits of 5-6-5.
    EXPECT_EQ(half.Get(0, 0), 15u << 11 | 15);
    EXPECT_EQ(half.Get(1, 0), 31u);
}

TEST(Direct3DTextures, AreKnownByNameUntilTheyAreFreed) {
    Scene scene(RendererKind::Direct3DHardware);
    D3DTexture* red = CreateTexture("red.tga");
    EXPECT_EQ(CreateTexture("RED"), red);

    // A picture that the cache lacks is added to it, but a name that has failed is not tried again.
    const Bytes picture = ReadFile("24bits\\green.tga").value();
    EXPECT_FALSE(CreateTexture("late"));
    ASSERT_TRUE(WriteFile("24bits\\late.tga", picture) && WriteFile("24bits\\new.tga", picture));
    EXPECT_FALSE(CreateTexture("late"));
    EXPECT_TRUE(CreateTexture("new"));

    SaveTextureList("list.bin");
    Bytes list = ReadFile("list.bin").value();
    ASSERT_EQ(list.size(), 3u * 13);
    // The list starts with the newest texture. Loading it in that order makes the oldest, red, the
    // newest one afterwards.
    EXPECT_STREQ(reinterpret_cast<const char*>(list.data()), "new");

    // A face may outlive its texture.
    scene.Backdrop("blue.tga");
    scene.Panel("red.tga", {0, 0, 500});
    FreeTexture(red);
    scene.Draw();
    EXPECT_THAT(scene.At(320, 240), Resembles(kBlue));

    // The extra byte makes 40, which is no longer a multiple of 13. The whole records before it
    // must still load.
    list.push_back('x');
    ASSERT_TRUE(WriteFile("list.bin", list));
    LoadTextureList("list.bin");
    EXPECT_EQ(NewestTexture()->Name, "red");
    EXPECT_TRUE(NewestTexture()->Surface);
}

TEST(Direct3DTextures, CanBeMadeAndFreedByATickOnAnotherThread) {
    Scene scene(RendererKind::Direct3DHardware);
    scene.Backdrop("blue.tga");
    Project& old = scene.Panel("red.tga", {0, 0, 500});
    scene.Draw();
    // The join comes before the next draw, so the face already holds the green texture when it is
    // drawn.
    std::thread([&] {
        FreeTexture(old.Large()->Faces[0]->Texture);
        old.Large()->Faces[0]->Texture = CreateTexture("green");
    }).join();
    scene.Draw();
    EXPECT_THAT(scene.At(320, 240), Resembles(kGreen));
}

TEST(Bitmaps, AreReadBottomRowFirstThroughTheirPalette) {
    const ScratchTree tree;
    // The pixels start at 62, after 14 + 40 bytes of headers and two palette entries of 4. Two
    // rows padded to 4 bytes bring the file to 70.
    Bytes file = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                   // where the pixels start
                  40,  0,   0,  0, 1, 0, 0, 0, 2, 0, 0,  0, 1, 0, 8, 0, 0, 0, 0, 0, // 1 x 2 at 8 bits
                  0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 2, 0, 0, 0, 0, 0, 0, 0, // two colours
                  1,   2,   3,  0, 4, 5, 6, 0,                                      // blue first
                  0,   9,   9,  9, 1, 9, 9, 9};                                     // padded rows
    ASSERT_TRUE(WriteFile("a.bmp", file));
    // The second row in the file is the top one, so its colour 1 comes first. Bytes 4, 5, 6 are
    // blue, green, red and become 0xff060504.
    EXPECT_THAT(LoadImage("a.bmp").value().Pixels, testing::ElementsAre(0xff060504, 0xff030201));

    // One byte of padding is gone, and even that makes the file unreadable.
    file.pop_back();
    ASSERT_TRUE(WriteFile("a.bmp", file));
    EXPECT_FALSE(LoadImage("a.bmp"));
}

} // namespace
