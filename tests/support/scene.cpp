/*
 * Builds a data tree, opens an offscreen window and lets a test put panels and land before the
 * camera, draw them and read pixels. The constructor writes the files first, then opens the
 * window, applies the options and resets the camera. Draw runs frames until one is presented and
 * keeps the picture; At reads that kept picture, so Draw has to come first.
 */
#include "support/scene.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/options.h"
#include "host/graphics/hardware.h"
#include "host/messages.h"
#include "host/window.h"
#include "platform/render/back_end.h"
#include "platform/shell/timer.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/textures/textures.h"
#include "world/camera_pass.h"
#include "world/land_view.h"
#include "world/landscape.h"
#include "world/projects.h"
#include "world/random_table.h"
#include "world/screen.h"
#include "world/upcalls.h"
#include "world/world_frame.h"

using namespace sample;

namespace {

// The land covers x from -4000 to 4000 and z from -1300 to 6700, so it also passes under and
// behind the camera. The water starts at column 4, which is x 0, and at y 80 lies 20 above the
// land.
Mesh LandMeshWithWater() {
    constexpr int kCells = 8;
    constexpr float kCell = 1000, kWaterDepth = 20;
    Mesh mesh;
    const auto addLayer = [&](int firstColumn, float level, const Paint& paint) {
        // Faces index the whole mesh: the land adds 9 * 9 = 81 vertices, so the water's begin at
        // 81.
        const int first = static_cast<int>(mesh.Vertices.size());
        for (int x = firstColumn; x <= kCells; ++x) {
            for (int z = 0; z <= kCells; ++z) mesh.AddVertex({(x - kCells / 2) * kCell, level, (z - 1.3f) * kCell});
        }
        for (int x = 0; x < kCells - firstColumn; ++x) {
            for (int z = 0; z < kCells; ++z) {
                const int near = first + x * (kCells + 1) + z, right = near + kCells + 1;
                mesh.AddFace({near, right, right + 1}, paint);
                mesh.AddFace({near, right + 1, near + 1}, paint);
            }
        }
    };
    addLayer(0, Scene::kLandLevel,
             Textured("grey.tga", kCell, FaceFlags::FromRaw(Scene::kLandDetailSlot << kDetailSlotShift)));
    addLayer(kCells / 2, Scene::kLandLevel - kWaterDepth, {.Texture = "blue.tga", .Repeat = kCell, .Alpha = 128});
    return mesh;
}

void WriteTree(Tree& tree) {
    for (const auto& [name, colour] :
         {std::pair{"red.tga", kRed}, {"green.tga", kGreen}, {"blue.tga", kBlue}, {"grey.tga", kGrey}}) {
        tree.AddTexture(name, sample::Picture(16, 16, {colour}));
    }
    tree.AddTexture("holed.tga", PaintPicture(16, 16, [](float u, float) { return u < 0.5f ? Rgb{} : kGreen; }));
    tree.AddTexture("veil.tga", sample::Picture(16, 16, {kRed, 128}));
    tree.AddModel("panel", {.Shape = SquareFace(Scene::kPanelHalfSize, Textured("red.tga"))});
    tree.AddModel("land", {.Shape = LandMeshWithWater(), .Middle = Mesh{}, .WithEdges = true});
    tree.AddText(Format("LEVEL%d\\readme.txt", CurrentLevel), "The water cache goes here.\n");
    AddRendererContent(tree);
    AddTextureFiles(tree);
    tree.Write();
}

void OpenWindow() {
    // Set before the window opens. The offscreen driver replaces a value from the environment,
    // while a thread count set there is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LP_NUM_THREADS", "0", 0); // the tests run side by side
    if (!host::RegisterWindowProcedure([](const host::Message&) {}) || !host::OpenWindow("test")) {
        FatalError("Could not open the window");
    }
    host::Hardware().PacesPresents = false;
    InitTimer();
}

} // namespace

Scene::Scene(RendererKind renderer, Tree extra) {
    WriteTree(extra);
    OpenWindow();
    NearPlane = 1;
    ProjectionPlane = 260;
    Options.Renderer = renderer;
    SetOptions();
    ResetRandomTable();
    ClearFlags(GetProject(), ProjectFlag::Drawn);
    ResetCamera();
}

// The body runs before Files is destroyed, so the back ends close while the tree is still there.
Scene::~Scene() {
    RestoreD3D();
    End3DFX();
    host::DestroyWindow();
}

Project& Scene::Panel(const char* texture, Vec3 centre, PanelStyle style) {
    Project& panel = GetProject("panel");
    SetFlags(panel, ProjectFlag::KeepsObjects | ProjectFlag::NotLit);
    panel.Position.R = centre;
    panel.ViewDistanceFactor = 1000;
    GetObjects(panel);
    for (Face* face : panel.Large()->Faces) {
        face->Texture = RequestTexture(texture, false);
        face->Flags = style.Flags | FaceFlag::AmbientTinted;
        face->Alpha = style.Alpha;
    }
    return panel;
}

// Nearer than all else, which must not matter.
void Scene::Backdrop(const char* texture) { SetFlags(Panel(texture, {0, 0, 20}), ProjectFlag::HugeClipDistance); }

void Scene::Land(float viewDistance) {
    SetWaveHeight(0);
    InitLandScape("land", "", viewDistance, 0);
}

const host::CapturedPicture& Scene::Draw() {
    constexpr int kMostFrames = 20;
    // Read before the loop, so that an earlier frame does not end it; after 20 frames without a
    // new one the loop throws.
    const int shown = host::PresentCount();
    for (int frames = 0; host::PresentCount() == shown; ++frames) {
        if (frames == kMostFrames) throw std::runtime_error("no frame is shown");
        AddAllLandFaces();
        UpdateWorldFrame();
    }
    // The next Draw overwrites this picture, so a test that compares two has to copy the first.
    return Frame = host::CaptureDisplay();
}

Rgb Scene::At(int x, int y) const { return ToRgb(Frame.Pixels.at(y * Frame.Width + x)); }

Rgb Scene::At(Vec3 point) const {
    const auto [x, y] = ProjectToScreen(WorldToCamera(point));
    return At(x, y);
}

void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << Format("(%d, %d, %d)", colour.Red, colour.Green, colour.Blue);
}

// The largest difference in a channel, not the sum: (255, 0, 0) and (250, 8, 0) differ by 8.
static int Difference(Rgb a, Rgb b) {
    return std::max({std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
}

MATCHER_P(IsCloseTo, colour, "") { return Difference(arg, colour) <= 12; }

testing::Matcher<Rgb> Resembles(Rgb colour) { return IsCloseTo(colour); }

// Blocks keep a small fault visible: in 640 x 480 pixels, one block that is off by 51 gives 51,
// where the mean of the whole picture would be 0.17.
double WorstBlockDifference(const host::CapturedPicture& a, const host::CapturedPicture& b) {
    constexpr int kBlock = 32;
    std::vector<int> sums(a.Width / kBlock * (a.Height / kBlock));
    for (int y = 0; y < a.Height; ++y) {
        for (int x = 0; x < a.Width; ++x) {
            // In a picture 640 wide, pixel (40, 70) belongs to block 2 * 20 + 1 = 41.
            sums.at(y / kBlock * (a.Width / kBlock) + x / kBlock) += Difference(ToRgb(a.At(x, y)), ToRgb(b.At(x, y)));
        }
    }
    return std::ranges::max(sums) / double{kBlock * kBlock};
}
