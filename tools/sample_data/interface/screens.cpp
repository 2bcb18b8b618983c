// The full-screen pictures: hills at dusk, behind the loading gauge and the mission texts.
#include "base/math.h"
#include "base/text.h"
#include "sample_data/interface/inks.h"
#include "sample_data/interface/interface.h"
#include "sample_data/kit/drawing.h"

namespace sample {
namespace {

using namespace ink;

// Paints pictures of 768 by 512 and cuts them into six square tiles, and adds a few small pictures
// that stay whole. Hills makes the landscape for both the loading screen and the briefings;
// lettering, dial and page are drawn on it before AddTiles cuts it, so they may cross the joints.
// Tiles are numbered from 0, row by row, and the number ends the file's name.
constexpr int kTileSize = 256;
constexpr int kColumns = 3, kRows = 2;
constexpr int kWidth = kColumns * kTileSize, kHeight = kRows * kTileSize;
constexpr Rgb kNight{18, 24, 36};

Picture Hills(Rgb glow, int seed) {
    constexpr int kRidges = 4;
    Rgb slopes[kRidges];
    // The weights run 0.5, 0.66, 0.82, 0.98: each nearer ridge is closer to the night colour. A
    // fifth ridge would pass 1.
    for (int ridge = 0; ridge < kRidges; ++ridge) slopes[ridge] = Mix(glow, kNight, 0.5f + 0.16f * ridge);
    Picture picture(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) {
        const float u = static_cast<float>(x) / kWidth;
        float crests[kRidges];
        for (int ridge = 0; ridge < kRidges; ++ridge) {
            // As y grows downward, a larger base is a lower crest: the farthest ridge starts from
            // 210 and varies by 150 times the noise, the nearest from 366 by 90. The seed differs
            // per ridge, so that they do not run in parallel.
            crests[ridge] = 210 + 52 * ridge + (150 - 20 * ridge) * CloudNoise(u, 0, 6 - ridge, seed + 7 * ridge);
        }
        for (int y = 0; y < kHeight; ++y) {
            Rgb colour = Mix(kNight, glow, Square(y / 330.0f));
            for (int ridge = 0; ridge < kRidges; ++ridge) {
                // The weight is negative above the crest and more than 1 from the second texel
                // below it, so this counts on Mix keeping weights within 0 to 1. The fraction in
                // between softens the edge. Ridges go from far to near, each covering the one
                // before.
                colour = Mix(colour, slopes[ridge], y - crests[ridge]);
            }
            // Grain hides the bands that a 16-bit texture would show.
            const float grain = 0.05f * WhiteNoise(x, y, seed);
            picture.At(x, y) = {Mix(colour, {160, 160, 160}, grain)};
        }
    }
    return picture;
}

// The game stretches all but the outermost texels of each tile over `span` units, and those repeat the neighbours'.
void AddTiles(Tree& tree, const std::string& base, const Picture& picture, float span) {
    const float texel = span / (kTileSize - 2);
    for (int tile = 0; tile < kColumns * kRows; ++tile) {
        // The division of integers gives the row: with a span of 257, tile 4 is in column 1 of row
        // 1 and starts at (257, 257). Sampling begins one texel before that, so for tile 0 it
        // starts outside the picture.
        const float left = tile % kColumns * span, top = tile / kColumns * span;
        tree.AddTexture(
            Format("%s%d.tga", base.c_str(), tile),
            Resampled(picture, {left - texel, top - texel}, {left + span + texel, top + span + texel}, kTileSize));
    }
}

// The needle makes nine tenths of a turn.
void DrawDial(Picture& picture, Point centre) {
    constexpr float kRadius = 74;
    constexpr int kMarks = 40, kLastMark = 36, kMarksPerTenth = 4;
    Drawing dial = {Disc(Faint(kCoal, 235), centre, kRadius), Hoop(kBrass, centre, kRadius, 4)};
    for (int mark = 0; mark <= kLastMark; ++mark) {
        const float angle = 2 * kPi * mark / kMarks;
        const auto at = [&](float radius) {
            // Angle 0 points up and angles grow clockwise: mark 10 of 40 is a quarter turn and
            // lies straight to the right.
            return Point{centre.X + radius * Sin(angle), centre.Y - radius * Cos(angle)};
        };
        const bool tenth = mark % kMarksPerTenth == 0;
        dial.push_back(Stroke(mark == kLastMark ? kGreen : kPaper, at(tenth ? 56 : 62), at(66), tenth ? 3 : 1.3f));
    }
    // The face has to be down before the lettering, which it would otherwise cover.
    Draw(picture, dial);
    LetterCentred(picture, "LOADING", ToInt(centre.X), ToInt(centre.Y) + 34, {11, kSteel, 2});
    Draw(picture, {Disc(kBrass, centre, 7)});
}

Picture LoadingScreen() {
    Picture picture = Hills({214, 128, 72}, 1);
    DrawDial(picture, {379, 201});
    LetterCentred(picture, "VARNOK", 320, 92, {64, kPaper, 14});
    return picture;
}

// From its pivot at (20, 44) toward the top right corner.
Picture Needle() {
    Picture picture(64, 64, kNone);
    // The shape is symmetrical about the diagonal x + y = 64, on which the pivot and the tip at
    // (60, 4) both lie.
    Draw(picture, {Outline(kRed, {{21, 43}, {23.5f, 35.5f}, {60, 4}, {28.5f, 40.5f}})});
    return picture;
}

Picture Stamp(const char* verdict, Pixel colour) {
    Picture picture(256, 256, kNone);
    Draw(picture, {Disc(Faint(kCoal, 215), {128, 128}, 112), Hoop(colour, {128, 128}, 112, 7),
                   Hoop(colour, {128, 128}, 100, 2), Stroke(colour, {60, 162}, {196, 162}, 3)});
    LetterCentred(picture, "MISSION", 128, 106, {24, kPaper, 4});
    LetterCentred(picture, verdict, 128, 146, {30, colour});
    return picture;
}

} // namespace

void AddScreens(Tree& tree) {
    AddTiles(tree, "load", LoadingScreen(), kTileSize + 1);
    tree.AddTexture("visare.tga", Needle());
    tree.AddTexture("succes.tga", Stamp("COMPLETE", kGreen));
    tree.AddTexture("fail.tga", Stamp("FAILED", kRed));
}

// The game writes its text down the right side, and a banner may cover the middle of the left.
void AddBriefingBackdrop(Tree& tree, int level, std::string_view title) {
    constexpr Rgb kGlows[] = {{196, 132, 96}, {92, 150, 170}, {170, 160, 100}, {140, 120, 170}};
    constexpr int kPageLeft = 362, kTitleCentre = 180;
    // Levels 1 and 5 share a glow, but the seed still gives them different hills.
    Picture picture = Hills(kGlows[level % std::size(kGlows)], level + 1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = kPageLeft; x < kWidth; ++x)
            Blend(picture.At(x, y), x < kPageLeft + 2 ? kBrass : Faint(kCoal, 215));
    }
    LetterCentred(picture, Format("MISSION %d", level), kTitleCentre, 42, {14, kBrass, 5});
    LetterCentred(picture, title, kTitleCentre, 80, {28, kPaper});
    // Level 1 yields pb1m0.tga to pb1m5.tga.
    AddTiles(tree, Format("pb%dm", level), picture, kTileSize);
}

} // namespace sample
