/*
 * Counts the steps of a level load and shows their share of an expected total as a needle over a
 * tiled backdrop. Switching progress on reads that total from the level's own file. Each step
 * raises the count and, at limited intervals, asks the back end for a frame, which is drawn by
 * DrawLoadingScreen. Switching it off writes the count and releases the pictures.
 */
#include "game/interface/loading_screen.h"

#include "base/text.h"
#include "game/interface/drawing.h"
#include "world/data_files.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kGaugeInterval = 0.03; // seconds

struct LoadProgress {
    bool Active = false;
    int Steps = 0;
    int ExpectedSteps = 0;
    double LastShown = 0;
};
LoadProgress gLoad;

TiledPicture gBackdrop;
constinit LazyPicture gNeedle{"visare.tga", false};
float gNeedleValue = 0;

std::string StepCountFile() { return Format("level%d\\loading.dat", CurrentLevel); }

int ReadExpectedSteps() {
    const Bytes file = OpenDataFile(StepCountFile()).value_or(Bytes{});
    return ByteReader(file, StepCountFile(), OnDamage::Note).I32();
}

void WriteStepCount() {
    ByteWriter out;
    out.I32(gLoad.Steps);
    if (!WriteDataFile(StepCountFile(), out.Data())) std::printf("Could not write %s\n", StepCountFile().c_str());
}

void ReleaseLoadingScreen() {
    gNeedle.Release();
    gBackdrop.Release();
}

ScreenPoint RotatePoint(ScreenPoint point, float angle) {
    const float sine = Sin(angle), cosine = Cos(angle);
    return {ToInt(point.X * sine - point.Y * cosine), ToInt(point.X * cosine + point.Y * sine)};
}

// The needle creeps after the progress, and stops short of a full turn.
void MoveNeedle(float progress) {
    constexpr float kStep = 0.03f, kEnd = 0.9f;
    // With the needle at 0.30, a progress of 0.50 moves it to 0.33, while a progress of 0.95 puts
    // it at 0.9 at once.
    gNeedleValue = progress > kEnd ? kEnd : std::min(gNeedleValue + kStep, progress);
}

// It lies along the diagonal of a square that turns about one corner, clockwise from twelve o'clock.
void DrawNeedle() {
    constexpr ScreenPoint kPivot{379, 201};
    constexpr int kSide = 44;
    constexpr ScreenPoint kCorners[] = {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}};
    constexpr float kPivotU = 0.3125f, kPivotV = 0.6875f;

    // At value 0 the angle is 225 degrees and the far corner (44, 44) lands about 62 units
    // straight above the pivot; at 0.25 it is 135 degrees and that corner lies to the right.
    const float angle = kPi - 2 * kPi * gNeedleValue + kPi / 4;
    Quad quad{.U = {kPivotU, 1, 1, kPivotU}, .V = {kPivotV, kPivotV, 0, 0}, .Alpha = 0.9f};
    for (size_t i = 0; i < std::size(kCorners); ++i) {
        const ScreenPoint turned = RotatePoint(kCorners[i], angle);
        quad.X[i] = ToScreenX(kPivot.X + turned.X);
        quad.Y[i] = ToScreenY(kPivot.Y + turned.Y);
    }
    DrawInterfaceQuad(gNeedle.Get(), quad);
}

} // namespace

void SetLoadProgressActive(bool on) {
    if (on == gLoad.Active) return;
    gLoad.Active = on;
    if (on) {
        gLoad.ExpectedSteps = ReadExpectedSteps();
    } else {
        WriteStepCount();
        ReleaseLoadingScreen();
    }
}

void UpdateLoadProgress() {
    if (!gLoad.Active) return;
    ++gLoad.Steps;
    const double now = GetTime();
    // A step that comes too soon after the last frame has already been counted, so skipping the
    // frame loses no progress.
    if (now - gLoad.LastShown < kGaugeInterval) return;
    gLoad.LastShown = now;
    if (!RenderFuncs.LoadingFrameFunc) return;
    // An expected total of zero or less shows as full, which also avoids dividing by zero.
    RenderFuncs.LoadingFrameFunc(gLoad.ExpectedSteps > 0 ? static_cast<float>(gLoad.Steps) / gLoad.ExpectedSteps : 1);
}

void DrawLoadingScreen(float progress) {
    constexpr int kTileSize = 257;
    gBackdrop.Draw("load", kTileSize);
    if (!gNeedle.Get()) return;
    MoveNeedle(progress);
    DrawNeedle();
}
