/*
 * Paints one square picture with an area for each kind of tube, and maps places on a tube to
 * places in that picture. OutfitPicture asks ColourAt for each spot of an area, and PlaceInPatch
 * finds the same area for the mesh. Both read kAreas, so an area can be moved there alone, but its
 * order must follow Patch.
 */
#include "sample_data/figures/outfit.h"

namespace sample {
namespace {

constexpr int kSize = 128;
constexpr Rgb kLeather{48, 36, 28};
constexpr float kFront = 0.25f;

struct Area {
    int Left, Top, Width, Height;
};
// By Patch.
constexpr Area kAreas[] = {{0, 0, 128, 40},  {0, 40, 128, 56}, {0, 96, 32, 32},
                           {32, 96, 32, 32}, {64, 96, 32, 32}, {96, 96, 32, 32}};

// `aside` is the distance from the front, round either way: 0.25 at the ears and 0.5 at the back.
bool InSpot(float aside, float v, TexCoord centre, float halfWidth, float halfHeight) {
    // An ellipse. As `aside` has no sign, a spot centred off the front appears on both sides: one
    // call paints two eyes.
    return Square((aside - centre.U) / halfWidth) + Square((v - centre.V) / halfHeight) < 1;
}

Rgb MaskAt(float aside, float v) {
    if (InSpot(aside, v, {0.07f, 0.17f}, 0.04f, 0.11f)) return {150, 190, 190};
    return InSpot(aside, v, {0, 0.55f}, 0.07f, 0.16f) ? Rgb{130, 130, 124} : Rgb{44, 46, 44};
}

Rgb HeadAt(const Outfit& outfit, float aside, float v) {
    if (outfit.Face == Outfit::Masked) return MaskAt(aside, v);
    // The first match wins from here on, so small details come before what they lie on: the pupil
    // before the white of the eye, the mouth before the beard.
    if (aside > 0.3f ? v < 0.5f : aside > 0.19f && v < 0.14f) return outfit.Hair;
    if (InSpot(aside, v, {0.06f, 0.17f}, 0.011f, 0.04f)) return {44, 40, 44};
    if (InSpot(aside, v, {0.06f, 0.17f}, 0.028f, 0.036f)) return {232, 226, 218};
    if (InSpot(aside, v, {0.062f, 0.08f}, 0.04f, 0.022f)) return outfit.Hair;
    if (InSpot(aside, v, {0, 0.5f}, 0.05f, 0.022f)) return {140, 74, 66};
    if (outfit.Face != Outfit::Shaven && InSpot(aside, v, {0, 0.44f}, 0.07f, 0.045f)) return outfit.Hair;
    // The beard's upper edge climbs toward the ears, from 0.46 in front to 0.31 at 0.15 aside.
    if (outfit.Face == Outfit::Beard && aside < 0.2f && v > 0.46f - aside && v < 0.8f) return outfit.Hair;
    const bool shaded = InSpot(aside, v, {0, 0.35f}, 0.026f, 0.03f) || InSpot(aside, v, {0.25f, 0.25f}, 0.02f, 0.1f);
    return Brighten(kSkin, shaded || v > 0.7f ? 0.8f : 1);
}

Rgb TorsoAt(const Outfit& outfit, float aside, float v) {
    if (v < 0.06f) return Mix(outfit.Coat, outfit.Trim, 0.6f);
    // The belt lies on the fourth of the torso's five rings, which is at v = 3/4. Adding a ring in
    // UpperSkin would shift it.
    if (std::fabs(v - 0.75f) < 0.035f) return aside < 0.025f ? outfit.Trim : kLeather;
    for (const float button : {0.3f, 0.42f, 0.54f, 0.65f}) {
        if (InSpot(aside, v, {0, button}, 0.012f, 0.02f)) return outfit.Trim;
    }
    const bool pocket = std::fabs(aside - 0.09f) < 0.04f && std::fabs(v - 0.45f) < 0.06f;
    return Brighten(outfit.Coat, aside < 0.006f || pocket ? 0.78f : 1);
}

Rgb ColourAt(const Outfit& outfit, Patch patch, float u, float v) {
    // Folds u about the front: 0.6 and 0.9 both give 0.35.
    const float aside = std::fabs(std::remainder(u - kFront, 1.0f));
    switch (patch) {
    case Patch::Head: return HeadAt(outfit, aside, v);
    case Patch::Torso: return TorsoAt(outfit, aside, v);
    case Patch::Hat: return Brighten(outfit.Hat, v > 0.8f ? 0.75f : 1);
    // The wrist is the third of four rings, at v = 0.67, so bare skin starts just beyond it.
    case Patch::Arm: return v > 0.68f ? kSkin : Brighten(outfit.Coat, v > 0.6f ? 0.75f : 0.94f);
    case Patch::Leg: return v > 0.66f ? kLeather : outfit.Trousers;
    case Patch::Foot: break;
    }
    return kLeather;
}

} // namespace

Picture OutfitPicture(const Outfit& outfit) {
    Picture picture(kSize, kSize);
    for (int i = 0; const Area& area : kAreas) {
        const auto patch = static_cast<Patch>(i++);
        const auto shade = [&](float u, float v) {
            // The head gets no creases, which would blotch the face.
            const float creases = patch == Patch::Head ? 1 : 0.86f + 0.28f * CloudNoise(u, v, 6, i);
            return Brighten(ColourAt(outfit, patch, u, v), creases);
        };
        Paste(picture, PaintPicture(area.Width, area.Height, shade), area.Left, area.Top);
    }
    return picture;
}

// It keeps a pixel's distance from the edge, so that filtering does not bring in the neighbours.
TexCoord PlaceInPatch(Patch patch, TexCoord place) {
    const Area& area = kAreas[static_cast<int>(patch)];
    // For an arm, whose area starts at 32 and is 32 wide, u from 0 to 1 runs from 33/128 to
    // 63/128.
    return {(area.Left + 1 + place.U * (area.Width - 2)) / kSize, (area.Top + 1 + place.V * (area.Height - 2)) / kSize};
}

} // namespace sample
