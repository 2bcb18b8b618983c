// The meshes and animation files of all persons. The game's own tables say which frames each movement takes.
#include "actors/persons/animation_files.h"
#include "actors/persons/state_tables.h"
#include "base/text.h"
#include "sample_data/figures/clips.h"
#include "sample_data/figures/figure.h"
#include "sample_data/figures/figures.h"
#include "sample_data/figures/frames.h"

namespace sample {
namespace {

struct Person {
    const char* Model;
    ::sample::Outfit Outfit;
};

struct Family {
    const ::AnimationFile& File;
    const StateTable& States;
    ::sample::Build Build;
    std::vector<Person> Members;
    float Sink = 0; // the game hangs a guard's model higher than the others
};

constexpr Rgb kGrey{150, 150, 146}, kBrown{70, 50, 34}, kDark{40, 40, 46}, kSnow{222, 224, 228};

constexpr Build kHeroBuild{Hat::PeakedCap};
constexpr const char* kUniform = "kaka7.tga";

// clang-format off
const Family kFamilies[] = {
    {kGuardAnimations, kGuardStates, {Hat::Helmet},
     {{"hwguard", {{96, 102, 112}, {78, 82, 92}, {70, 76, 82}}},
      {"officer", {{58, 62, 84}, {50, 52, 66}, {130, 40, 40}, Outfit::Moustache}}}, 1},
    {kEliteGuardAnimations, kEliteGuardStates, {Hat::FurHat, 1.1f, 3},
     {{"eliteg", {{140, 36, 40}, kDark, kDark, Outfit::Moustache}}}},
    {kGasGuardAnimations, kGasGuardStates, {Hat::Hood, 1.12f, 3.5f},
     {{"GasGuard", {{142, 136, 70}, {120, 116, 62}, {126, 120, 62}, Outfit::Masked}}}},
    {kSailorAnimations, kSailorStates, {Hat::FlatCap},
     {{"sailor", {{44, 58, 110}, {36, 46, 88}, kSnow, Outfit::Shaven, kBrown, kSnow}}}},
    {kStrombAnimations, kStrombStates, {Hat::PeakedCap, 1.15f, 4},
     {{"Stromb", {{52, 48, 50}, kDark, {46, 44, 48}, Outfit::Moustache, kGrey}}}},
    {kTraitorAnimations, kTraitorStates, {Hat::Hood},
     {{"traitor", {kSnow, {190, 194, 200}, {200, 204, 210}, Outfit::Beard}}}},
    {kTsarAnimations, kTsarStates, {Hat::PeakedCap, 1.2f, 4.5f},
     {{"Tsar", {{92, 50, 120}, kDark, {80, 44, 104}, Outfit::Beard, kGrey}}}},
    {kCivilAnimations, kCivilStates, {Hat::FlatCap},
     {{"Civil", {{134, 100, 66}, {84, 76, 66}, {96, 88, 76}, Outfit::Moustache}}}},
    {kDrMeyerAnimations, kDrMeyerStates, {Hat::Hair, 1.05f, 4.5f},
     {{"DrMeyer", {{206, 198, 176}, {74, 62, 54}, kSnow, Outfit::Beard, kSnow}}}},
    {kOldFoolAnimations, kOldFoolStates, {Hat::FurHat, 0.95f, 3},
     {{"Oldfool", {{104, 96, 70}, {80, 70, 58}, {110, 90, 66}, Outfit::Beard, kGrey}}}},
    {kPriestAnimations, kPriestStates, {Hat::Hair, 1, 7.5f},
     {{"Priest", {kDark, kDark, kGrey, Outfit::Beard, kGrey, kSnow}}}},
    {kPrisonerAnimations, kPrisonerStates, {Hat::Hair, 0.9f},
     {{"Prisoner", {{176, 168, 150}, {166, 158, 140}, kBrown, Outfit::Beard, kBrown, kGrey}},
      {"newciv", {{70, 110, 130}, {90, 80, 66}, kBrown}}}},
    {kScientistAnimations, kScientistStates, {Hat::Hair, 0.95f, 4.5f},
     {{"Scient", {kSnow, {70, 74, 86}, kBrown, Outfit::Shaven, kBrown, kGrey}}}},
    {kSvetlanaAnimations, kSvetlanaStates, {Hat::Hood, 0.85f, 6},
     {{"Svetlan", {{56, 120, 96}, kSkin, {190, 60, 56}, Outfit::Shaven, {190, 150, 80}}}}},
};
// clang-format on

// A slot that several states share shows the first one's movement; a slot of no state shows the figure at ease.
std::vector<Clip> ClipsBySlot(const ::AnimationFile& file, const StateTable& states) {
    std::vector<Clip> clips(file.Ranges.size());
    for (int state = 0; state < kStateCount; ++state) {
        const int slot = states[state].AnimationIndex;
        if (slot != kNoAnimation && !clips[slot]) clips[slot] = ClipOfState(state, &states == &kRedStates);
    }
    for (Clip& clip : clips) {
        if (!clip) clip = Keyed({{0, {}}});
    }
    return clips;
}

void AddPoses(Tree& tree, const ::AnimationFile& file, const StateTable& states,
              const std::function<AnimationFrame(const Pose&)>& frameOf) {
    const std::vector<Clip> clips = ClipsBySlot(file, states);
    AddAnimationFile(tree, file, [&](int slot, float time) { return frameOf(clips[slot](time)); });
}

SystemPose SystemOf(const Axes& axes) { return {axes.Origin, axes.Ahead, axes.Down}; }

SystemPose SkiUnder(Vec3 ankle) { return SystemOf({Flat(ankle)}); }

void AddFamily(Tree& tree, const Family& family) {
    const Vec3 sink{0, family.Sink, 0};
    for (const auto& [model, outfit] : family.Members) {
        const std::string texture = ToLower(model) + ".tga";
        tree.AddTexture(texture, OutfitPicture(outfit));
        tree.AddModel(model, {Moved(MeshOf(WholeSkin(family.Build, {}), texture.c_str()), sink)});
    }
    AddPoses(tree, family.File, family.States, [&](const Pose& pose) {
        return Moved({VerticesOf(WholeSkin(family.Build, pose)),
                      {SystemOf(GripOf(pose)), SkiUnder(pose.LeftAnkle), SkiUnder(pose.RightAnkle)}},
                     sink);
    });
}

// The legs carry the torso up and down with their hips, so that each half can play a movement of its own.
void AddPlayerCharacter(Tree& tree) {
    tree.AddTexture(kUniform, OutfitPicture({kHeroCoat, {112, 98, 64}, {104, 92, 58}}));
    tree.AddTexture("russian.tga", OutfitPicture({{170, 56, 46}, {104, 50, 44}, {150, 48, 40}}));
    tree.AddTexture("allied.tga", OutfitPicture({{56, 96, 176}, {48, 62, 104}, {48, 82, 150}}));
    tree.AddModel("redlower", {MeshOf(LegSkin(kHeroBuild, {}), kUniform)});
    tree.AddModel("redupper", {MeshOf(UpperSkin(kHeroBuild, {}), kUniform)});
    tree.AddModel("red", {});

    const auto sinkOf = [](const Pose& pose) { return Vec3{0, pose.Hips.Y + kHipHeight, 0}; };
    AddPoses(tree, kRedLegsAnimations, kRedStates, [&](const Pose& pose) {
        return AnimationFrame{VerticesOf(LegSkin(kHeroBuild, pose)),
                              {SystemOf({sinkOf(pose)}), SkiUnder(pose.LeftAnkle), SkiUnder(pose.RightAnkle)}};
    });
    AddPoses(tree, kRedTorsoAnimations, kRedStates, [&](const Pose& pose) {
        return Moved({VerticesOf(UpperSkin(kHeroBuild, pose)), {SystemOf(GripOf(pose))}}, -sinkOf(pose));
    });
}

// The hull stands on one point, 15 units below its origin. Its shape is never drawn, but sets the radius from which
// the game works out where to put footprints.
void AddBody(Tree& tree) {
    const Mesh hull = Turned(Lathe({{-5.4f, 0}, {-4.4f, 1.5f}, {-1, 3}, {9, 2.6f}, {15, 0}}, 6), kAxisX, -kPi / 2);
    // A vehicle is only noticed while its front lies between the origin and a vertex. These feelers reach nearly as
    // far as a car drives in a tick; having no faces, they catch no bullets.
    constexpr int kFeelers = 8;
    Mesh feelers;
    for (int i = 0; i < kFeelers; ++i) feelers.AddVertex(Turned(kAxisZ * 8, kAxisY, 2 * kPi * i / kFeelers));
    tree.AddModel("Tetra", {Scaled(hull, 1.15f), hull + feelers});
}

void AddShadow(Tree& tree) {
    tree.AddTexture("manshad.tga", PaintPicture(32, 32, [](float u, float v) {
                        const float depth = 1 - 4 * (Square(u - 0.5f) + Square(v - 0.5f));
                        return Pixel{{8, 8, 8}, ToInt<uint8_t>(130 * depth)};
                    }));
    // Keyed, for a renderer that cannot blend.
    const Paint paint =
        Textured("manshad.tga", 0, FaceFlag::DoubleSided | FaceFlag::ColourAsGiven | FaceFlag::ColourKeyed);
    tree.AddModel("manSH", {Turned(SquareFace(4.5f, paint), kAxisX, kPi / 2)});
}

// The ring that a swimmer leaves. It is added to the water, so black is clear.
Picture RipplePicture() {
    return PaintPicture(64, 64, [](float u, float v) {
        const float radius = 2 * Sqrt(Square(u - 0.5f) + Square(v - 0.5f));
        return Mix({}, {90, 104, 112}, 1 - std::fabs(radius - 0.8f) / 0.15f);
    });
}

} // namespace

Mesh PlayerCharacterMesh(const Pose& pose) { return MeshOf(WholeSkin(kHeroBuild, pose), kUniform); }

void AddPersons(Tree& tree) {
    AddBody(tree);
    AddShadow(tree);
    tree.AddTexture("dripp.tga", RipplePicture());
    AddPlayerCharacter(tree);
    for (const Family& family : kFamilies) AddFamily(tree, family);
    // What an actor of the type "TARGET" is made of; it is never seen.
    tree.AddModel("siren", {Block({-1, -1, -1}, {1, 1, 1})});
}

} // namespace sample
