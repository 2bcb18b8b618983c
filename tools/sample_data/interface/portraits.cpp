// The faces beside the dialogue: one head, dressed in different ways.
#include "sample_data/interface/inks.h"
#include "sample_data/interface/interface.h"
#include "sample_data/kit/drawing.h"

namespace sample {
namespace {

using namespace ink;

// Paints the dialogue portraits, each a 64 by 64 picture made from one row of kSitters.
// AddPortraits takes the rows in turn, and Portrait lays three drawings over a graded background:
// the bust, then the feature, then the hat. All three share one grid of coordinates with y growing
// downward, so whoever moves the eyes, ears or mouth in one has to check the other two.
enum class Hat { None, Cap, Helmet, Fur };
enum class Feature { None, Moustache, Beard, Glasses };

struct Sitter {
    const char* File;
    Rgb Coat, Hair;
    // A row may stop after the hair, as that of DlgPrie.tga does, and then gets a bare head and no
    // feature.
    Hat Wears = Hat::None;
    Feature Has = Feature::None;
};

constexpr Rgb kDark{52, 40, 32}, kFair{196, 160, 92}, kGrey{200, 200, 196}, kAuburn{150, 76, 40};

constexpr Sitter kSitters[] = {
    {"DlgPopov.tga", {110, 84, 60}, kDark, Hat::Fur, Feature::Moustache},
    {"DlgGogg.tga", {124, 92, 52}, kFair, Hat::Helmet, Feature::Glasses},
    {"DlgPeas.tga", {140, 128, 92}, kAuburn, Hat::None, Feature::Beard},
    {"DlgAOff.tga", {96, 112, 72}, kGrey, Hat::Cap, Feature::Moustache},
    {"DlgPrie.tga", {44, 44, 52}, kGrey},
    {"DlgScie.tga", {226, 228, 230}, kDark, Hat::None, Feature::Glasses},
    {"DlgOldf.tga", {104, 92, 110}, kGrey, Hat::Fur, Feature::Beard},
    {"DlgDrM.tga", {190, 204, 210}, kGrey, Hat::None, Feature::Glasses},
    {"DlgBTM.tga", {64, 96, 180}, kFair, Hat::Helmet},
    {"DlgMisc.tga", {92, 110, 120}, kFair},
    {"DlgOff.tga", {84, 88, 98}, kDark, Hat::Cap},
    {"DlgRTM.tga", {176, 60, 50}, kDark, Hat::Helmet},
    {"DlgRed.tga", {128, 76, 52}, kAuburn},
    {"DlgStro.tga", {56, 58, 68}, kFair, Hat::Cap, Feature::Glasses},
    {"DlgTsar.tga", {124, 44, 64}, kDark, Hat::Cap, Feature::Beard},
    {"DlgGuard.tga", {104, 110, 104}, kDark, Hat::Helmet, Feature::Moustache},
};

Drawing Bust(const Sitter& sitter) {
    constexpr Pixel kSkin{{226, 180, 146}}, kShade{{190, 140, 110}};
    const Pixel hair{sitter.Hair};
    // Later patches cover earlier ones. The shaded oval at y 32 reaches 15 to each side and the
    // face over it 12.5, so 2.5 units stay visible on each side as ears; drawn after the face, it
    // would be a bar across it.
    return {
        Oval({sitter.Coat}, {32, 68}, 28, 19),
        Outline(kShade, {{26, 42}, {38, 42}, {38, 51}, {32, 58}, {26, 51}}),
        Oval(hair, {32, 24}, 14.5f, 14),
        Oval(kShade, {32, 32}, 15, 3.5f),
        Oval(kSkin, {32, 32}, 12.5f, 15),
        Oval(hair, {30, 17}, 11, 5),
        Stroke(hair, {23.5f, 26.5f}, {29, 26.5f}, 1.4f),
        Stroke(hair, {35, 26.5f}, {40.5f, 26.5f}, 1.4f),
        Disc(kCoal, {26.5f, 30}, 1.5f),
        Disc(kCoal, {37.5f, 30}, 1.5f),
        Outline(kShade, {{32, 30}, {34.5f, 37}, {30, 37}}),
        Stroke({{150, 84, 74}}, {28.5f, 41}, {35.5f, 41}, 1.3f),
    };
}

Drawing FeatureDrawing(const Sitter& sitter) {
    const Pixel hair{sitter.Hair};
    // It spans y from 37.1 to 40.5, between the foot of the nose at 37 and the mouth at 41. The
    // beard includes it, and begins at 42.5 in the middle so that the mouth stays visible.
    const Patch moustache = Oval(hair, {32, 38.8f}, 6.5f, 1.7f);
    switch (sitter.Has) {
    case Feature::Moustache: return {moustache};
    case Feature::Beard:
        return {moustache, Outline(hair, {{20, 34}, {26, 42.5f}, {38, 42.5f}, {44, 34}, {42, 46}, {32, 53}, {22, 46}})};
    case Feature::Glasses:
        // The hoops share their centres with the eyes in Bust and must move with them.
        return {Hoop(kCoal, {26.5f, 30}, 4, 1.1f), Hoop(kCoal, {37.5f, 30}, 4, 1.1f),
                Stroke(kCoal, {31, 29}, {33, 29}, 1)};
    default: return {};
    }
}

Drawing HatDrawing(const Sitter& sitter) {
    const Pixel cloth{Brighten(sitter.Coat, 0.85f)};
    switch (sitter.Wears) {
    case Hat::Cap:
        return {Oval(kCoal, {32, 21}, 14, 3.5f), Oblong(cloth, 18, 12, 46, 21), Oval({sitter.Coat}, {32, 12}, 18, 5.5f),
                Disc(kBrass, {32, 16}, 2.2f)};
    case Hat::Helmet: return {Oblong(cloth, 16, 6, 48, 24, 9), Oblong(cloth, 14, 19, 50, 24, 2)};
    case Hat::Fur:
        // The two side flaps run from y 16 to 37 and so hide the ears, which the other hats leave
        // bare.
        return {Oblong(cloth, 16, 7, 48, 23, 6), Oblong(cloth, 15, 16, 21, 37, 3), Oblong(cloth, 43, 16, 49, 37, 3)};
    default: return {};
    }
}

// The text beside a portrait can run twelve pixels into it: its left edge is left clear for that.
Picture Portrait(const Sitter& sitter) {
    // At 0.875 the 64 units of the grid take 56 texels, and 8 + 56 = 64 brings them down to the
    // bottom edge.
    constexpr float kClear = 12.0f / 64, kSitterScale = 0.875f;
    Picture picture = PaintPicture(64, 64, [](float u, float v) {
        return u < kClear ? kNone : Pixel{Mix({78, 96, 116}, {36, 44, 56}, v)};
    });
    for (const Drawing& layer : {Bust(sitter), FeatureDrawing(sitter), HatDrawing(sitter)}) {
        Draw(picture, layer, {64 * kClear, 8}, kSitterScale);
    }
    return picture;
}

} // namespace

void AddPortraits(Tree& tree) {
    for (const Sitter& sitter : kSitters) tree.AddTexture(sitter.File, Portrait(sitter));
}

} // namespace sample
