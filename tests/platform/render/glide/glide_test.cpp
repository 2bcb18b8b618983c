/*
 * Tests the Glide renderer, mainly by its pictures and by which textures hold a slot in the
 * board's memory. One group draws the same scene through Glide and Direct3D in separate processes
 * and compares the results. CrowdedBoard shows more textures than fit and follows which of them
 * lose their slot or go at half size. The rest cover slot addresses, the choice of board and
 * failed starts. Hardware() has to be set before the renderer starts, as slots and boards are
 * settled then.
 */
#include "base/text.h"
#include "host/files.h"
#include "host/graphics/hardware.h"
#include "platform/render/back_end.h"
#include "platform/render/glide/texture_memory.h"
#include "platform/render/render_funcs.h"
#include "support/child.h"
#include "support/fatal.h"
#include "support/scene.h"
#include "world/projects.h"
#include "world/screen.h"
#include "world/upcalls.h"

#include <set>

namespace {

// Deliberate differences in the scene. They prove that the comparison would notice a wrong
// texture, a missing detail texture or a missing additive face.
enum class Flaw { None, SwappedTexture, NoDetail, NoAdditive };

// Every pass has something to draw.
host::CapturedPicture DrawEverything(RendererKind renderer, Flaw flaw) {
    sample::Tree tree;
    tree.AddTexture("moss.tga", sample::Mottled(128, {20, 70, 20}, {90, 160, 60}, 4, 1));
    tree.AddTexture("bark.tga", sample::Mottled(256, {70, 40, 20}, {170, 120, 60}, 4, 2));
    tree.AddTexture("specks.tga", sample::Mottled(64, {10, 10, 10}, {60, 50, 40}, 4, 3));
    Scene scene(renderer, tree);
    scene.Backdrop("moss.tga");
    if (flaw != Flaw::NoDetail) SetNoiceTexture("specks.tga", Scene::kLandDetailSlot, 4, 8);
    scene.Land(20000);
    scene.Panel(flaw == Flaw::SwappedTexture ? "moss.tga" : "bark.tga", {-250, -50, 600});
    scene.Panel("holed.tga", {-120, -50, 500}, {FaceFlag::ColourKeyed});
    scene.Panel("veil.tga", {100, -150, 700});
    if (flaw != Flaw::NoAdditive) scene.Panel("grey.tga", {250, 0, 600}, {FaceFlag::Additive, 200});
    // The panel itself is almost invisible at alpha 10, so what it mainly brings to the picture is
    // its flare.
    Project& lamp = scene.Panel("red.tga", {30, -40, 320}, {.Alpha = 10});
    SetFlags(lamp, ProjectFlag::FlareSource);
    lamp.LightColour = kWhite;
    return scene.Draw();
}

// A process has room for one world only.
host::CapturedPicture DrawElsewhere(RendererKind renderer, Flaw flaw = Flaw::None) {
    const ScratchTree meetingPlace;
    Child child([&] {
        ByteWriter file;
        // The loop keeps the whole returned picture alive, though it names only its Pixels. The
        // Scene is already gone when the file is written.
        for (const host::Argb pixel : DrawEverything(renderer, flaw).Pixels) file.U32(pixel);
        // Sent after the write has ended, so the parent never reads a half-written file.
        Child::Report(host::WriteFile("pixels", file.Data()) ? "drawn" : "not written");
    });
    EXPECT_EQ(child.NextReport(120), "drawn");
    const Bytes bytes = host::ReadFile("pixels").value();
    host::CapturedPicture picture{640, 480};
    for (ByteReader file(bytes, "pixels"); !file.AtEnd();) picture.Pixels.push_back(file.U32());
    return picture;
}

TEST(Glide, DrawsNearlyWhatDirect3DDraws) {
    // Not quite: Direct3D averages its mip levels in 16 bits, which darkens the far detail.
    constexpr double kNearly = 12;
    const host::CapturedPicture direct3D = DrawElsewhere(RendererKind::Direct3DHardware);
    EXPECT_LT(WorstBlockDifference(DrawElsewhere(RendererKind::Glide), direct3D), kNearly);
    for (const Flaw flaw : {Flaw::SwappedTexture, Flaw::NoDetail, Flaw::NoAdditive}) {
        // A flawed picture must differ by more than 24, twice the limit for a good one. The gap
        // keeps a slightly worse match from passing for a flaw.
        EXPECT_GT(WorstBlockDifference(DrawElsewhere(RendererKind::Glide, flaw), direct3D), 2 * kNearly);
    }
}

TEST(Glide, DrawsSeeThroughFacesFromFarToNear) {
    Scene scene(RendererKind::Glide);
    scene.Backdrop("blue.tga");
    scene.Panel("green.tga", {0, 0, 600}, {.Alpha = 128});
    scene.Panel("red.tga", {0, 0, 500}, {.Alpha = 128});
    // Made last but farthest away, so drawing in the order of making would put it on top. Alpha
    // 254 covers nearly everything and still counts as see-through.
    scene.Panel("grey.tga", {0, 0, 700}, {.Alpha = 254});
    scene.Draw();
    // Grey leaves about 128 in each channel. Half green makes that 64, 192, 64, and half red then
    // makes 160, 96, 32.
    EXPECT_THAT(scene.At(320, 240), Resembles({160, 96, 32}));
}

// Twenty wide textures, each of its own colour, on a board with eight slots for them.
class CrowdedBoard : public testing::Test {
protected:
    static constexpr int kTextures = 20, kSlots = 8;

    // Prepare sets the memory size and builds the textures before the Scene is constructed. The
    // panels follow once the scene exists.
    CrowdedBoard() : scene(RendererKind::Glide, Prepare()) {
        scene.Backdrop("blue.tga");
        for (int i = 0; i < kTextures; ++i) panels.push_back(&scene.Panel(NameOf(i).c_str(), PlaceOf(i)));
    }

    static std::string NameOf(int i) { return Format("wide%d.tga", i); }
    static Rgb ColourOf(int i) { return {static_cast<uint8_t>(i % 5 * 60), static_cast<uint8_t>(i / 5 * 80), 40}; }
    // Five columns and four rows. Number 7 is in column 2 and row 1, so it stands at X 0 and Y
    // -110, and ColourOf gives it 120, 80, 40.
    static Vec3 PlaceOf(int i) { return {(i % 5 - 2) * 220.0f, (i / 5 - 1.5f) * 220, 1000}; }
    static GlideTexture& TextureOf(int i) { return *AsGlideTexture(RequestTexture(NameOf(i), false)); }

    static sample::Tree Prepare() {
        host::Hardware().GlideTextureMemory = 2'090'000;
        sample::Tree tree;
        for (int i = 0; i < kTextures; ++i) tree.AddTexture(NameOf(i), sample::Picture(256, 256, {ColourOf(i)}));
        return tree;
    }

    // One frame a tick, with only the panels from `first` up to `end` in view.
    void Show(int first, int end) {
        // A texture's wait is measured in ticks, so without this step all frames would seem to
        // fall at the same time.
        ++gPacketCounter;
        for (int i = 0; i < kTextures; ++i) panels[i]->Flags.Assign(ProjectFlag::Drawn, i >= first && i < end);
        scene.Draw();
        // Each panel in view must show its own colour, even if its texture has just lost a slot to
        // another or went at half size.
        for (int i = first; i < end; ++i) EXPECT_THAT(scene.At(PlaceOf(i)), Resembles(ColourOf(i))) << i;
    }

    Scene scene;
    std::vector<Project*> panels;
};

TEST_F(CrowdedBoard, TheTextureThatHasWaitedLongestGivesUpItsSlot) {
    for (int i = 0; i < kSlots; ++i) Show(i, i + 1);
    // Texture 0 is used again, which leaves texture 1 as the one that has waited longest. It must
    // make room for number 8.
    Show(0, 1);
    Show(kSlots, kSlots + 1);
    for (int i = 0; i <= kSlots; ++i) EXPECT_EQ(TextureOf(i).Slot != nullptr, i != 1) << i;
}

TEST_F(CrowdedBoard, AfterFiveFightsInAFrameTexturesGoAtHalfSizeForTwoSeconds) {
    Show(0, kTextures);
    std::vector<int> degraded;
    for (int i = 0; i < kTextures; ++i) {
        if (TextureOf(i).DegradedUntil) degraded.push_back(i);
    }
    // Eight textures fill the slots and five more take one by force. The other 7 of the 20 are
    // degraded.
    ASSERT_EQ(degraded.size(), kTextures - kSlots - 5u);
    const int one = degraded[0];
    EXPECT_EQ(TextureOf(one).DegradedUntil, gPacketCounter + 72);

    // Show adds a tick of its own. The first round therefore draws at exactly 72 ticks, where the
    // half size still holds, and the second at 73, where the full size is back.
    for (const auto& [ticks, lod] : {std::pair{71, host::glide::GR_LOD_128}, {0, host::glide::GR_LOD_256}}) {
        gPacketCounter += ticks;
        RenderFuncs.SuspendFunc();
        RenderFuncs.ResumeFunc();
        Show(one, one + 1);
        EXPECT_EQ(TextureOf(one).Slot->Info.LargeLod, lod);
    }
}

TEST(Glide, NoSlotLiesAcrossTheTwoMegabyteLine) {
    constexpr uint32_t kLine = 2 << 20, kSlotBytes = 174'720;
    constexpr int kTextures = 20;
    host::Hardware().GlideTextureMemory = 4 << 20;
    sample::Tree tree;
    for (int i = 0; i < kTextures; ++i) tree.AddTexture(Format("t%d.tga", i), sample::Picture(256, 256));
    const Scene scene(RendererKind::Glide, tree);

    std::set<uint32_t> addresses;
    for (int i = 0; i < kTextures; ++i) {
        GlideTexture& texture = *AsGlideTexture(RequestTexture(Format("t%d", i), false));
        UseGlideTexture(texture, Degrading::Never);
        addresses.insert(texture.Slot->Address);
        // Both sides are true for a slot below the line and both false for one above it. A slot at
        // 2,000,000 would end at 2,174,720, so the left side would be true and the right one
        // false.
        EXPECT_EQ(texture.Slot->Address < kLine, texture.Slot->Address + kSlotBytes <= kLine);
    }
    // Twenty textures share 17 addresses, so the last three reuse slots. The 17 take 2,970,240 of
    // 4,194,304 bytes.
    EXPECT_EQ(addresses.size(), 17u) << "just over two thirds of the memory";
}

TEST(Glide, AnSst96BoardIsUsedWhateverTheOptionsSay) {
    host::Hardware().GlideBoardType = host::glide::GR_SSTTYPE_SST96;
    Options.ScreenResX = 800;
    Options.ScreenResY = 600;
    // Asks for Direct3D at 800 x 600, yet the board's type decides: the Glide functions are
    // installed and the picture is 640 wide.
    Scene scene(RendererKind::Direct3DHardware);
    EXPECT_EQ(RenderFuncs.CreateTextureFunc, GlideCreateTexture);
    EXPECT_EQ(scene.Draw().Width, 640);

    RenderFuncs.SuspendFunc();
    // The board disappears while the renderer is suspended, so opening it again on resume is what
    // fails.
    host::Hardware().GlideBoards = 0;
    EXPECT_THAT(FatalText(RenderFuncs.ResumeFunc), testing::HasSubstr("grSstWinOpen failed"));
}

TEST(Glide, NeedsItsLibraryAndABoard) {
    host::Hardware().GlideInstalled = false;
    EXPECT_FALSE(IsGlideSst96Board());
    EXPECT_EQ(FatalText(Init3dfx), "glide not found");
    // Assigning the whole object puts the other fields back to their defaults. The library is
    // there again, and only the missing board can cause the second error.
    host::Hardware() = {.GlideBoards = 0};
    EXPECT_EQ(FatalText(Init3dfx), "Init3dfx(): grSstQueryHardware failed!");
}

} // namespace
