// The ten weapons. The nearest detail level of each is what the player sees, with its arms; the others are what
// everybody else holds and what lies about. All are drawn along +z with the grip at the origin.
#include "base/text.h"
#include "sample_data/figures/figures.h"
#include "sample_data/figures/outfit.h"
#include "sample_data/figures/pose.h"
#include "sample_data/kit/animation_file.h"
#include "sample_data/kit/shapes.h"

namespace sample {
namespace {

constexpr Paint kIron{{58, 60, 66}};
constexpr Paint kSteel{{150, 154, 162}};
// AddHandWeapons adds this texture, and the sword in AddGear uses it too, so both need to fill the
// same tree.
constexpr Paint kWood = Textured("gunstock.tga", 4);
constexpr Paint kOlive{{84, 92, 56}};
constexpr Paint kRed{{150, 60, 44}};
constexpr Paint kBrass{{196, 156, 64}};

// The middle of the hand on the grip.
constexpr Vec3 kFist{0, 0.25f, -0.1f};

// Y counts downward here as well: a barrel at -0.6 lies above the grip.
Mesh Barrel(float y, float from, float to, float radius, const Paint& paint = kIron) {
    return Rod({0, y, from}, {0, y, to}, radius, radius, 8, paint);
}

// `top` is the smaller number of the two, because Y counts downward.
Mesh Slab(float halfWidth, float top, float bottom, float from, float to, const Paint& paint = kIron) {
    return Box({-halfWidth, top, from}, {halfWidth, bottom, to}, paint);
}

Mesh Handle(float z, const Paint& paint = kWood) {
    return Faceted(Rod({0, -0.3f, z + 0.1f}, {0, 0.8f, z - 0.2f}, 0.26f, 0.28f, 4, paint));
}

// The butt and the grip are the same for each long gun, and only the front end varies. `front` has
// to exceed 0.4, or the sections would run back over each other.
Mesh Stock(float front) {
    return Faceted(Loft({Section(-3, 0.2f, -0.35f, 0.8f), Section(-0.4f, 0.17f, -0.3f, 0.2f),
                         Section(0.4f, 0.24f, -0.55f, 0.05f), Section(front, 0.18f, -0.55f, -0.2f)},
                        kWood));
}

// `y` is the foot of the sight, which rises 0.2 above it, and `z` is its front face.
Mesh Sight(float y, float z) { return Slab(0.035f, y - 0.2f, y, z - 0.15f, z); }

// --- Shapes. `action` runs from 0 to 1 and back as the moving parts work.

// It is held with its point up and its flat side toward the eye.
Mesh Knife(float) {
    constexpr Paint kBlade{{214, 220, 228}};
    // One cross-section of the blade, from the flat back round to the single point of the cutting
    // edge. Its five points keep the same order at both cuts so that they join up.
    const auto cut = [](float z, float back, float edge) {
        return Ring{{-0.05f, back, z}, {0.05f, back, z}, {0.04f, 0, z}, {0, edge, z}, {-0.04f, 0, z}};
    };
    // The last ring is a single point, which draws the blade to a tip.
    const Mesh blade = Loft({cut(0.7f, -0.18f, 0.22f), cut(1.9f, -0.18f, 0.2f), {{0, -0.16f, 2.6f}}}, kBlade);
    const Mesh hilt = Barrel(0, -0.65f, 0.6f, 0.17f, kWood) + Ball({0, 0, -0.7f}, {0.2f, 0.2f, 0.14f}, 6, kBrass) +
                      Slab(0.09f, -0.36f, 0.4f, 0.6f, 0.7f, kBrass);
    // The knife is turned while its hilt is still around the origin and only then moved into the
    // fist. Moved first, it would swing out of the hand.
    const Mesh raised = Turned(Turned(Faceted(blade) + hilt, kAxisX, 0.95f), kAxisY, -0.75f);
    return Moved(raised, kFist);
}

Mesh Pistol(float action) {
    // The sight is part of the slide and so travels back with it, by 0.6 at full action, while the
    // frame and barrel stay put.
    const Mesh slide = Slab(0.16f, -0.8f, -0.42f, -0.4f, 2) + Sight(-0.75f, 1.95f);
    return Handle(0) + Slab(0.14f, -0.45f, -0.25f, -0.3f, 1.6f) + Barrel(-0.6f, 1, 2.3f, 0.1f, kSteel) +
           Moved(slide, kAxisZ * (-0.6f * action));
}

Mesh Rifle(float action) {
    // Only the bolt depends on `action`: it slides from z = 1.2 back to 0.2.
    return Stock(5) + Barrel(-0.6f, 0.2f, 6.8f, 0.11f) + Barrel(-0.62f, 0.2f, 1.8f, 0.2f) + Sight(-0.68f, 6.6f) +
           Rod({0, -0.7f, 1.2f - action}, {-0.6f, -0.75f, 1.2f - action}, 0.07f, 0.11f, 5, kSteel);
}

Mesh SniperRifle(float) {
    // Each pair is a place along the axis and the radius there. The scope is then raised by 1.05,
    // and the slab from -1 to -0.6 fills the space between it and the barrel.
    const Mesh scope = Lathe({{0.2f, 0.22f}, {0.7f, 0.15f}, {2, 0.15f}, {2.8f, 0.27f}}, 8, kIron);
    return Stock(4.5f) + Barrel(-0.6f, 0.2f, 8, 0.1f) + Barrel(-0.6f, 7.3f, 8, 0.15f) + Moved(scope, {0, -1.05f, 0}) +
           Slab(0.06f, -1, -0.6f, 0.9f, 1.9f);
}

Mesh MachinePistol(float action) {
    return Handle(0, kIron) + Barrel(-0.4f, -0.9f, 2.2f, 0.28f) + Barrel(-0.4f, 2.2f, 3.9f, 0.21f, kSteel) +
           Barrel(-0.4f, 3.9f, 4.8f, 0.1f) + Slab(0.12f, -0.3f, 1.8f, 1.5f, 2) + Sight(-0.6f, 3.8f) +
           Rod({0, -0.3f, -0.9f}, {0, 0.2f, -3}, 0.1f, 0.2f, 4, kIron) +
           Slab(0.08f, -0.85f, -0.6f, 1.2f - 0.7f * action, 1.4f - 0.7f * action, kSteel);
}

Mesh Grenade(float action) {
    // The body and neck stay still while the free end of the lever swings out and up, from (-0.55,
    // -0.6) to (-1.05, -1.6).
    return Ball({0, -0.45f, 0.1f}, {0.5f, 0.65f, 0.5f}, 8, kOlive) +
           Rod({0, -1, 0.1f}, {0, -1.3f, 0.1f}, 0.18f, 0.18f, 6, kSteel) +
           Rod({0, -1.3f, 0.1f}, {-0.55f - 0.5f * action, -0.6f - action, 0.1f}, 0.08f, 0.06f, 4, kSteel);
}

Mesh Detonator(float action) {
    const Mesh plunger = Rod({0, -0.5f, 0.4f}, {0, -1.5f, 0.4f}, 0.06f, 0.06f, 5, kSteel) +
                         Box({-0.5f, -1.62f, 0.3f}, {0.5f, -1.45f, 0.5f}, kRed);
    // Pushing moves the plunger down by 0.6. The underside of its crossbar then goes from -1.45 to
    // -0.85, just short of the box's top at -0.8.
    return Slab(0.6f, -0.8f, 0.3f, 0, 0.8f, kWood) + Moved(plunger, kAxisY * (0.6f * action));
}

Mesh Pack(float) { return Slab(0.9f, -0.75f, -0.2f, -0.2f, 1.6f, kRed) + Slab(0.3f, -0.95f, -0.75f, 0.4f, 1, kSteel); }

Mesh Bazooka(float) {
    const Mesh tube = Lathe({{-5.5f, 0.7f}, {-4.7f, 0.48f}, {6.8f, 0.48f}, {7, 0.6f}, {7.6f, 0.6f}}, 10, kOlive);
    // The front handle at 2.8 is where FirstPersonShape puts the second hand, at 2.9.
    return Moved(tube, {0, -0.8f, 0}) + Handle(0, kIron) + Handle(2.8f, kIron) +
           Box({-1, -1.5f, 3.5f}, {-0.4f, -1, 3.58f}, kIron);
}

Mesh GasGun(float) {
    return Stock(2) + Barrel(-0.4f, 1.2f, 3.2f, 0.62f, {{90, 150, 70}}) + Barrel(-0.5f, 3.2f, 8.5f, 0.3f) +
           Barrel(-0.5f, 7.8f, 8.6f, 0.4f, kSteel) + Sight(-0.8f, 7.5f);
}

Mesh FlameThrower(float) {
    const Mesh nozzle = Lathe({{5.4f, 0.16f}, {5.8f, 0.36f}, {7, 0.26f}}, 8, kBrass);
    return Handle(0, kIron) + Barrel(-0.4f, -1.5f, 5.6f, 0.17f, kSteel) + Moved(nozzle, {0, -0.4f, 0}) +
           Barrel(0.2f, 0.9f, 3.6f, 0.45f, kRed);
}

// --- Motions of the whole model in the view, over a time from 0 to 1

using Motion = Axes (*)(float time);

// Rises to 1 at `peak` along a quarter sine, falls back by a square, and stays 0 from `end` on.
// With a peak of 0.1 and an end of 0.6 it gives 0.71 at 0.05 and 0.25 at 0.35. `peak` must be
// above 0 and below `end`, as both stretches divide by their length.
float Pulse(float time, float peak, float end) {
    return time < peak ? Sin(kPi / 2 * time / peak) : Square(std::fmax(end - time, 0) / (end - peak));
}

// It never turns the weapon, for shots go where that points.
Axes Sway(float time) { return {{0.1f * Sin(4 * kPi * time), 0.06f * std::fabs(Sin(4 * kPi * time)), 0}}; }
// Comes up from 3 below the resting place and slows as it arrives: halfway through, only 0.75 is
// left. It ends exactly at rest, where the other motions begin.
Axes Draw(float time) { return Axes{{0, 3 * Square(1 - time), 0}}.TurnedBy({0.7f * Square(1 - time)}); }
Axes Kick(float time) {
    return Axes{kAxisZ * (-0.5f * Pulse(time, 0.1f, 0.6f))}.TurnedBy({-0.16f * Pulse(time, 0.1f, 0.6f)});
}
Axes Rattle(float time) { return {kAxisZ * (-0.2f * Pulse(time, 0.25f, 1))}; }
Axes Thrust(float time) {
    return Axes{Vec3{-1, -0.5f, 2} * Pulse(time, 0.25f, 1)}.TurnedBy({0, -0.3f * Pulse(time, 0.25f, 1)});
}
Axes PutDown(float time) { return {Vec3{-0.5f, 3.5f, 1.5f} * Pulse(time, 0.4f, 1)}; }

// Back out of sight for the throw, then up again with the next one.
Axes Lob(float time) {
    // At 0.7 the weapon jumps from behind the view to below it, which passes unseen because both
    // places are out of sight. At 0.85, Draw is halfway through.
    return time < 0.7f ? Axes{Vec3{2.5f, -2, -3} * Square(time / 0.7f)} : Draw((time - 0.7f) / 0.3f);
}

enum class Hands { One, Two };
// Moving weapons get a further animation file that replaces their vertices; for rigid ones the
// motion of the whole model is enough.
enum class Parts { Rigid, Moving };

struct Weapon {
    const char* Name;
    const char* Stem; // of its animation files
    // `action` may shift points but must not change their number or order, since the frames of a
    // moving weapon hold only vertices for the mesh made at 0.
    Mesh (*Shape)(float action);
    ::sample::Parts Parts;
    ::sample::Hands Hands;
    // It is played as a loop, so it has to be at rest at both 0 and 1.
    Motion Fire;
    Vec3 InView;         // the grip, from the eye
    // AddMotion takes this offset out again, so changing it moves the model's origin but not what
    // the player sees.
    Vec3 InModel = {};   // the grip in the first-person model, so that shots leave its muzzle
    // In radians: 1.309 is 75 degrees.
    float HeldPitch = 0; // how far the game expects the held weapon to point below its Dof
};

// clang-format off
constexpr Weapon kWeapons[] = {
    {"knife",    "Kni3", Knife,         Parts::Rigid,  Hands::One, Thrust,  {2.1f, 2.1f, 5.4f}},
    {"gun",      "Gun3", Pistol,        Parts::Moving, Hands::One, Kick,    {1.5f, 1.8f, 4.8f}, {0.5f, 0.3f, 2.7f}, 1.309f},
    {"rifle1",   "Sho3", Rifle,         Parts::Moving, Hands::Two, Kick,    {1.1f, 1.55f, 2.4f}},
    {"SnipeGun", "Sni3", SniperRifle,   Parts::Rigid,  Hands::Two, Kick,    {1.2f, 1.8f, 2.6f}, {0.25f, 0.5f, 3}},
    {"kpist",    "Mgu3", MachinePistol, Parts::Moving, Hands::Two, Rattle,  {1.1f, 1.45f, 2.6f}, {-0.1f, 0, 0.2f}},
    {"grenade",  "Gre3", Grenade,       Parts::Moving, Hands::One, Lob,     {2.1f, 2.1f, 5.4f}},
    {"Detonat",  "Det3", Detonator,     Parts::Moving, Hands::One, Rattle,  {1.9f, 2.3f, 6}},
    {"ExpPack",  "Exp3", Pack,          Parts::Rigid,  Hands::One, PutDown, {2, 2.3f, 5.8f}},
    {"Bazooka",  "Baz3", Bazooka,       Parts::Rigid,  Hands::Two, Kick,    {1.7f, 1.9f, 1.6f}, {0, 0.8f, 0.4f}, kPi},
    {"gasw",     "Gas3", GasGun,        Parts::Rigid,  Hands::Two, Kick,    {1.6f, 2, 3}, {0, 0.3f, 1.4f}},
    {"flamew",   "Fla3", FlameThrower,  Parts::Rigid,  Hands::Two, Rattle,  {1.2f, 1.5f, 2.6f}, {0, 0.4f, 1}},
};
// clang-format on

// Gloved, with four fingers curled round the grip and the thumb along it.
Mesh Arm(Vec3 fist, Vec3 toElbow) {
    constexpr Paint kGlove{{112, 80, 54}};
    // The glove's cuff ends here and the sleeve begins, so the two meet without a gap.
    const Vec3 wrist = fist + toElbow * 0.15f;
    Mesh hand = Ball({0.1f, 0.04f, -0.12f}, {0.3f, 0.42f, 0.44f}, 8, kGlove) +
                Rod({-0.05f, -0.05f, -0.35f}, {-0.3f, -0.3f, 0.05f}, 0.17f, 0.12f, 6, kGlove) +
                Ball({-0.3f, -0.32f, 0.12f}, {0.12f, 0.12f, 0.2f}, 6, kGlove);
    // The fingers are 0.18 apart and 0.22 thick, so they touch.
    for (const float y : {-0.24f, -0.06f, 0.12f, 0.3f}) hand += Ball({0, y, 0.16f}, {0.38f, 0.11f, 0.28f}, 6, kGlove);
    return Moved(hand, fist) + Rod(fist + toElbow * 0.05f, wrist, 0.25f, 0.27f, 8, kGlove) +
           Rod(wrist, fist + toElbow, 0.34f, 0.5f, 8, Textured("sleeve.tga", 3));
}

// The arms are added before the shift by InModel, so hands and weapon stay together.
Mesh FirstPersonShape(const Weapon& weapon, float action) {
    Mesh mesh = weapon.Shape(action) + Arm(kFist, {1.2f, 2.6f, -3.4f});
    if (weapon.Hands == Hands::Two) mesh += Arm({-0.1f, 0.1f, 2.9f}, {-2.6f, 2.4f, -3.4f});
    return Moved(mesh, weapon.InModel);
}

void AddFrames(Tree& tree, const Weapon& weapon, const char* suffix, bool loops,
               const std::function<AnimationFrame(float time)>& frameAt) {
    constexpr int kFrames = 20;
    std::vector<AnimationFrame> frames;
    // A loop divides by 20 and ends at 0.95, so that its first frame is not shown twice in a row;
    // a single run divides by 19 and reaches 1.
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(frameAt(static_cast<float>(i) / (loops ? kFrames : kFrames - 1)));
    // The stem and suffix make up the name, as in "ANM\Gun3FS.anm" for the pistol's shot.
    tree.AddFile(Format("ANM\\%s%s.anm", weapon.Stem, suffix), AnimationFile(frames));
}

void AddMotion(Tree& tree, const Weapon& weapon, const char* suffix, bool loops, Motion motion) {
    AddFrames(tree, weapon, suffix, loops, [&](float time) {
        const Axes grip = motion(time);
        // The model's origin goes where its grip lands on InView. For the pistol at rest that is
        // (1.5, 1.8, 4.8) less (0.5, 0.3, 2.7), or (1, 1.5, 2.1). Passing the offset through
        // `grip` makes the weapon turn about its grip and not about the model's origin.
        return AnimationFrame{.Systems = {{weapon.InView + grip.At(-weapon.InModel), grip.Ahead, grip.Down}}};
    });
}

} // namespace

void AddHandWeapons(Tree& tree) {
    tree.AddTexture("gunstock.tga", Mottled(32, {84, 52, 28}, {132, 88, 48}, 4, 1));
    tree.AddTexture("sleeve.tga", Mottled(32, Brighten(kHeroCoat, 0.8f), kHeroCoat, 4, 2));
    for (const Weapon& weapon : kWeapons) {
        // The first-person shape includes the arms and the offset. The middle level has neither,
        // and is turned back by HeldPitch to cancel the angle at which the game holds it.
        tree.AddModel(weapon.Name, {.Shape = FirstPersonShape(weapon, 0),
                                    .Collision = Block({-4, -1, -4}, {4, 1, 4}),
                                    .Middle = Turned(weapon.Shape(0), kAxisX, -weapon.HeldPitch)});
        AddMotion(tree, weapon, "WS", true, Sway);
        AddMotion(tree, weapon, "FS", true, weapon.Fire);
        AddMotion(tree, weapon, "US", false, Draw);
        if (weapon.Parts == Parts::Rigid) continue;
        AddFrames(tree, weapon, "FV", true, [&](float time) {
            // The parts are fully back at a fifth of the loop and at rest again from 0.7, so the
            // loop closes without a jump.
            return AnimationFrame{FirstPersonShape(weapon, Pulse(time, 0.2f, 0.7f)).Vertices};
        });
    }
}

void AddGear(Tree& tree) {
    // The blade narrows to a single point, as the ski below does. The ski's tip also curls up, and
    // its sole lies at y = 0, so its origin belongs on the ground.
    const Mesh blade =
        Loft({Section(0.7f, 0.06f, -0.28f, 0.28f), Section(8, 0.05f, -0.4f, 0.1f), {{0, -0.7f, 9.5f}}}, kSteel);
    const Mesh sword = Faceted(blade) + Barrel(0, -0.8f, 0.6f, 0.2f, kWood) + Slab(0.15f, -0.8f, 0.8f, 0.55f, 0.75f);
    tree.AddModel("sword", {sword, BoundsOf(sword)});

    const Mesh ski = Faceted(Loft({Section(-7, 0.55f, -0.25f, 0),
                                   Section(8, 0.6f, -0.25f, 0),
                                   Section(9.5f, 0.45f, -0.7f, -0.5f),
                                   {{0, -1.7f, 10.5f}}},
                                  kRed));
    tree.AddModel("ski", {ski, BoundsOf(ski)});

    // The game puts it on facing backward, with its origin a little above and to the side of the brow's middle.
    const Mesh mask = Ball({0, 0.9f, -0.45f}, {1.15f, 1.25f, 1}, 8, kOlive) +
                      Rod({0, 1.4f, -1}, {0, 1.8f, -2.1f}, 0.45f, 0.55f, 8, kSteel) +
                      BothSides(Rod({0.4f, 0.6f, -1}, {0.5f, 0.6f, -1.45f}, 0.34f, 0.34f, 8, {{150, 190, 190}}));
    tree.AddModel("gasmask", {Moved(mask, {0.13f, 0, 0}), Block({-4, -1, -4}, {4, 1, 4})});
}

} // namespace sample
