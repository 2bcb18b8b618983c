// Lays the icons, frames and digits out on the sheets as the game addresses them.
#include "base/math.h"
#include "game/interface/briefing/map_markers.h"
#include "sample_data/interface/icon_drawings.h"
#include "sample_data/interface/inks.h"
#include "sample_data/interface/interface.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ink;

constexpr int kIconSize = 32;
constexpr int kIconsInRow = 8;

// A heart that drains in five steps.
void DrawHealth(Picture& sheet, int step, int top, bool highlighted) {
    constexpr int kSize = 48, kSteps = 5;
    // The lower shape's side corners lie on the edges of the discs, since 0.78 and 0.62 are close
    // to the sine and cosine of one angle. This holds for any r, so the same heart at 10 and at
    // 8.4 gives an even border.
    const auto heart = [](Pixel ink, float r) {
        return Drawing{
            Disc(ink, {17, 19}, r), Disc(ink, {31, 19}, r),
            Outline(
                ink,
                {{17 - r * 0.78f, 19 + r * 0.62f}, {24, 17}, {31 + r * 0.78f, 19 + r * 0.62f}, {24, 27 + r * 1.4f}})};
    };
    Picture tile(kSize, kSize, kNone), blood(kSize, kSize, kNone);
    Draw(tile, heart(highlighted ? kBrass : kPaper, 10));
    Draw(tile, heart(kCoal, 8.4f));
    Draw(blood, heart(highlighted ? kOrange : kRed, 8.4f));
    // The blood is cut on a layer of its own, so that the dark heart beneath shows where it is
    // gone. In whole numbers the cut ends at 10, 15, 20, 25 and 30 for steps 0 to 4. The blood
    // begins at 10.6, so step 0 is a full heart.
    FillRect(blood, 0, 0, kSize, 10 + 26 * step / kSteps, kNone);
    Overlay(tile, blood, 0, 0);
    Paste(sheet, tile, step * kSize, top);
}

Picture IconSheet() {
    constexpr int kPlainRow = 160, kHighlightRow = 208;
    Picture sheet(256, 256, kNone);
    // Gas must stay the last icon for the loop to reach them all. It is place 38, in the fifth
    // row, which ends at 160 where the hearts begin; only place 39 is still free.
    for (int place = 0; place <= static_cast<int>(Icon::Gas); ++place) {
        // The divisions are in whole numbers: place 13 is column 5 of row 1, at (160, 32).
        const float left = place % kIconsInRow * kIconSize, top = place / kIconsInRow * kIconSize;
        Draw(sheet, IconDrawing(static_cast<Icon>(place)), {left, top});
    }
    for (int step = 0; step < 5; ++step) {
        DrawHealth(sheet, step, kPlainRow, false);
        DrawHealth(sheet, step, kHighlightRow, true);
    }
    return Rimmed(sheet);
}

// Dots on a circle, which show that it turns.
Drawing Beads(Pixel ink, float centre, float radius, float size, int count) {
    Drawing beads;
    for (int i = 0; i < count; ++i) {
        // The angle stops one step short of the full turn, so the first bead is not drawn twice.
        // Six beads stand 60 degrees apart.
        const float angle = 2 * kPi * i / count;
        beads.push_back(Disc(ink, {centre + radius * Cos(angle), centre + radius * Sin(angle)}, size));
    }
    return beads;
}

Picture FrameSheet() {
    // Seven digits take 119 of the 128 columns, and the two rows end at 30, clear of the lights
    // that start at 32. Digit 8 lies at (17, 15).
    constexpr int kDigitsInRow = 7, kDigitWidth = 17, kDigitHeight = 15;
    Picture sheet(128, 128, kNone);
    for (int digit = 0; digit < 10; ++digit) {
        Picture tile(kDigitWidth, kDigitHeight, kNone);
        LetterCentred(tile, std::to_string(digit), kDigitWidth / 2 + 1, kDigitHeight - 2, {16});
        // Each digit is rimmed in its own tile, and the finished sheet is not rimmed again, so the
        // lights and the plate stay as drawn.
        Paste(sheet, Rimmed(tile), digit % kDigitsInRow * kDigitWidth, digit / kDigitsInRow * kDigitHeight);
    }

    // The warning lights: a sign, the turning marks of the two kinds, and the mark on the sign.
    Draw(sheet, {Outline(kBrass, {{16, 5}, {27, 24}, {5, 24}})}, {0, 32});
    // The beads reach 13 + 1.6 = 14.6 from the centre and so keep within their square of 32; the
    // large ring below reaches 29.4 in one of 64.
    Draw(sheet, Beads(kRed, 16, 13, 1.6f, 6), {32, 32});
    Draw(sheet, Beads(kBrass, 16, 13, 1.6f, 6), {64, 32});
    Draw(sheet, {Stroke(kCoal, {16, 12}, {16, 17}, 2.4f), Disc(kCoal, {16, 21}, 1.4f)}, {96, 32});
    Draw(sheet, Beads(kPaper, 32, 27, 2.4f, 8), {64, 64});

    // The plate behind numbers and icons.
    Picture plate(64, 64, kNone);
    Draw(plate, {Disc(Faint(kCoal, 170), {32, 32}, 29.5f), Hoop(Faint(kSteel, 200), {32, 32}, 29, 1.8f)});
    Paste(sheet, plate, 0, 64);
    return sheet;
}

Picture CrossHair() {
    Picture picture(8, 8, kNone);
    Draw(picture, {Hoop(kCoal, {4, 4}, 3.3f, 1.4f), Hoop(kPaper, {4, 4}, 2.2f, 1.2f)});
    return picture;
}

// The top left quarter of the screen, which is wider than high. The hairs stop short of the centre.
Picture ScopeMask() {
    constexpr int kSize = 256;
    constexpr float kAspect = 4.0f / 3, kRadius = 0.94f, kBlur = 0.07f;
    Picture mask = PaintPicture(kSize, kSize, [](float u, float v) {
        // The scope's centre is the picture's bottom right corner, where u and v are 1. Stretching
        // the horizontal distance by the aspect keeps the opening round on the screen.
        const float radius = Sqrt(Square((1 - u) * kAspect) + Square(1 - v));
        // The mask is clear up to a radius of 0.87 and solid from 0.94, with half the alpha at
        // 0.905. Elsewhere the sum goes far beyond a byte, to about -3169 at the centre, so the
        // result depends on ToInt limiting it.
        return Pixel{{10, 10, 10}, ToInt<uint8_t>(255 * (1 + (radius - kRadius) / kBlur))};
    });
    // The hairs are the last row and the last column, and leave the final 4 and 5 pixels before
    // the corner open.
    FillRect(mask, 0, kSize - 1, kSize - 4, 1, kCoal);
    FillRect(mask, kSize - 1, 0, 1, kSize - 5, kCoal);
    return mask;
}

Drawing MarkerDrawing(std::string_view word) {
    // Only the vehicles use this colour. They are told by how the word ends, so one case serves
    // both sides.
    const Pixel side = word.starts_with("enemy") ? kRed : kBlue;
    if (word.ends_with("plane")) return Aircraft(side, 13);
    if (word.ends_with("tank")) {
        return {Oblong(side, 7, 9, 25, 29, 2), Disc(kPaper, {16, 20}, 4.5f), Stroke(kPaper, {16, 20}, {16, 4}, 3)};
    }
    if (word.ends_with("car")) return {Oblong(side, 9, 4, 23, 28, 5), Oblong(kPaper, 11, 10, 21, 14)};
    // On a dark plate, or snow would swallow it.
    if (word == "playerpos") {
        return {Disc(Faint(kCoal, 210), {16, 16}, 15), Outline(kPaper, {{16, 2}, {28, 29}, {16, 22}, {4, 29}})};
    }
    if (word == "bombthis") return {Disc(kPaper, {16, 16}, 13), Hoop(kRed, {16, 16}, 11, 4), Disc(kRed, {16, 16}, 5)};
    if (word == "interestingstuff")
        return {Outline(kBrass, {{16, 2}, {29, 16}, {16, 30}, {3, 16}}), Disc(kPaper, {16, 16}, 4)};
    if (word == "beware") {
        return {Outline(kOrange, {{16, 2}, {30, 28}, {2, 28}}), Stroke(kCoal, {16, 12}, {16, 18}, 4),
                Disc(kCoal, {16, 24}, 2.2f)};
    }
    if (word == "transport")
        return {Disc(kBlue, {16, 16}, 13), Hoop(kPaper, {16, 16}, 7.5f, 3), Disc(kPaper, {16, 16}, 2.5f)};
    if (word == "exit") {
        return {Disc(kGreen, {16, 16}, 13),
                Outline(kCoal, {{16, 6}, {24, 16}, {19, 16}, {19, 25}, {13, 25}, {13, 16}, {8, 16}})};
    }
    // Any word without a case of its own also ends here, as a red pennant.
    return Pennant(word == "team1flag" ? kBlue : kRed);
}

Picture MarkerSheet() {
    Picture sheet(4 * kIconSize, 4 * kIconSize, kNone);
    for (const MapMarker& marker : MapMarkerTable) {
        // A marker wider than one cell is centred over its cells: one of 2 cells in column 1
        // starts at 1.5 * 32 = 48. Dividing by 2.0f keeps the half.
        const float left = (marker.Column + (marker.Cells - 1) / 2.0f) * kIconSize, top = marker.Row * kIconSize;
        Draw(sheet, MarkerDrawing(marker.Word), {left, top});
    }
    return Rimmed(Rimmed(sheet));
}

} // namespace

void AddIcons(Tree& tree) {
    tree.AddTexture("interfc1.tga", IconSheet());
    tree.AddTexture("interfc2.tga", FrameSheet());
    tree.AddTexture("Target.tga", CrossHair());
    tree.AddTexture("snipemod.tga", ScopeMask());
    tree.AddTexture("mapmark.tga", MarkerSheet());
}

} // namespace sample
