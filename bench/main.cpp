// The benchmarks; docs/performance.md has their goals and figures. With --short each only shows that it still runs.
#include "base/fatal.h"
#include "base/text.h"
#include "battle.h"
#include "game/flow/display.h"
#include "game/session/tick.h"
#include "platform/render/render_funcs.h"
#include "platform/render/scene.h"
#include "recording.h"
#include "trial.h"
#include "world/land_view.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <thread>
#include <utility>

namespace {

struct Effort {
    int SettlingTicks; // until the fight is in full swing
    int Ticks;
    int Frames;
    int LeastVisibleFaces;
};
constexpr Effort kFullEffort{600, 2000, 200, 10000};
constexpr Effort kShortEffort{100, 10, 2, 1000};

constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr float kViewDistance = 8000;
// Shaders are compiled and textures uploaded at their first use, and the game does not show its first frames.
constexpr int kSettlingFrames = 12;

void BattleTick(Effort effort, int fields) {
    Battle battle(fields);
    battle.Run(effort.SettlingTicks);
    const int earlierLosses = battle.Losses();
    for (int tick = 0; tick < effort.Ticks; ++tick) {
        battle.PrepareTick();
        TimeIteration(RunTick);
    }
    ReportCounter("losses", battle.Losses() - earlierLosses);
    ReportCounter("projects", CountActiveProjects());
    ReportLabel(Format("digest %016lx", BattleDigest()));
}

// The display list only exists while a frame is drawn.
int CountVisibleFaces() {
    static int faces;
    const auto render = std::exchange(RenderFuncs.RenderFrameFunc, [] {
        ForEachListedProject([](const Project& project) { ForEachVisibleFace(project, [](Face&) { ++faces; }); });
    });
    DisplayWorld();
    RenderFuncs.RenderFrameFunc = render;
    return std::exchange(faces, 0);
}

// Scaling the picture into a larger window would add the same time to a frame and to its floor.
void FitWindowToPicture() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, kScreenWidth, kScreenHeight);
}

// One moment of the battle as the hero sees it, ready to be drawn again and again.
void Freeze(Battle& battle, Effort effort) {
    battle.Run(effort.SettlingTicks);
    FitWindowToPicture();
    SetViewDistance(kViewDistance);
    for (int frame = 0; frame < kSettlingFrames; ++frame) DisplayWorld();
    const int faces = CountVisibleFaces();
    if (faces < effort.LeastVisibleFaces) FatalError("only %d faces are visible", faces);
    ReportCounter("faces", faces);
}

void TimeFrames(Effort effort, const std::function<void()>& draw) {
    for (int frame = 0; frame < effort.Frames; ++frame) {
        TimeIteration([&] {
            draw();
            FinishDrawing();
        });
    }
}

void Frame(Effort effort, RendererKind renderer) {
    Battle battle(1, renderer);
    Freeze(battle, effort);
    TimeFrames(effort, DisplayWorld);
    CaptureLastFrame(renderer == RendererKind::Glide ? "glide.tga" : "direct3d.tga");
}

void ReplayedFrame(Effort effort, bool flushed) {
    Battle battle(1);
    Freeze(battle, effort);
    const Recording recording(DisplayWorld);
    const host::CapturedPicture recorded = host::ReadRaster();
    host::ClearRaster(0, true);
    TimeFrames(effort, [&] { recording.Replay(flushed); });
    if (host::ReadRaster().Pixels != recorded.Pixels) FatalError("the replay shows another picture");
    ReportCounter("draws", recording.Draws());
    ReportCounter("triangles", recording.Triangles());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool isShort = argc == 2 && std::string_view(argv[1]) == "--short";
    if (!isShort && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const Effort effort = isShort ? kShortEffort : kFullEffort;
    // A software OpenGL draws on all cores, as it does for the game; the tests' set-up would keep it to one.
    if (!isShort) setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);

    RegisterTrial("BattleTick/1", effort.Ticks, [=] { BattleTick(effort, 1); });
    RegisterTrial("BattleTick/4", effort.Ticks, [=] { BattleTick(effort, 4); });
    RegisterTrial("Frame/direct3d", effort.Frames, [=] { Frame(effort, RendererKind::Direct3DHardware); });
    RegisterTrial("Frame/glide", effort.Frames, [=] { Frame(effort, RendererKind::Glide); });
    RegisterTrial("Frame/replay", effort.Frames, [=] { ReplayedFrame(effort, false); });
    RegisterTrial("Frame/flushed_replay", effort.Frames, [=] { ReplayedFrame(effort, true); });
    return benchmark::RunSpecifiedBenchmarks() > 0 && !HasAnyTrialFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
