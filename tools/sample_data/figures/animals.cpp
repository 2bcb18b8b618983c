// Three four-legged animals from one plan, and the bird.
#include "actors/persons/animals.h"

#include "sample_data/figures/figures.h"
#include "sample_data/figures/frames.h"
#include "sample_data/kit/shapes.h"

namespace sample {
namespace {

// What sets one animal apart from the others; the common plan is in Trotting. Since y grows
// downwards, a positive RumpDrop lowers the hindquarters.
struct Beast {
    const char* Model;
    const ::AnimationFile& File;
    const char* Texture;
    Rgb Dark, Light;
    float Size;
    float RumpDrop;
    Vec3 Ground; // under the middle of its body, from where the game hangs the model
};

const Beast kBeasts[] = {
    {"dog", kDogAnimations, "dogfur.tga", {52, 38, 28}, {150, 104, 56}, 1, 0.3f, {0, -2, -5}},
    {"wolf", kWolfAnimations, "wolffur.tga", {84, 86, 92}, {176, 176, 172}, 1.2f, 0, {0, -1, 0}},
    {"Hyena", kHyenaAnimations, "hyenafur.tga", {70, 54, 36}, {196, 164, 104}, 1.05f, 1.2f, {0, -1, 0}},
};

// Of all the parts only the jaw depends on `gape`: its tip sinks from y = 0.7 when shut to y = 2
// at a gape of 1, while its hinge stays put.
Mesh Head(float gape, const Paint& fur) {
    const Mesh jaw = Rod({0, 0.6f, 0.5f}, {0, 0.7f + 1.3f * gape, 2.6f}, 0.55f, 0.3f, 4, fur);
    return Lathe({{-1.2f, 0.6f}, {-0.3f, 1.3f}, {0.9f, 1.05f}, {1.4f, 0.62f}, {2.9f, 0.45f}}, 6, fur) + jaw +
           BothSides(Rod({0.7f, -0.8f, -0.4f}, {0.95f, -2.3f, -0.6f}, 0.5f, 0, 3, fur) +
                     Ball({0.6f, -0.55f, 1}, {0.2f, 0.2f, 0.2f}, 4, {{24, 20, 16}})) +
           Ball({0, -0.15f, 2.9f}, {0.35f, 0.3f, 0.3f}, 4, {{24, 20, 16}});
}

// `knee` is how far the joint stands ahead of the straight line.
Mesh Leg(Vec3 top, float phase, float knee, const Paint& fur) {
    const float angle = 2 * kPi * phase;
    // The paw leaves the ground only while it swings forward, where the cosine is above 0.3. At
    // phase 0.125 it is 0.35 up and 1.56 ahead of the top; at 0 and 0.5 the sine is 0 and it is
    // down.
    const Vec3 paw{top.X, -1.2f * std::fmax(Cos(angle) - 0.3f, 0.0f) * std::fabs(Sin(angle)),
                   top.Z + 2.2f * Sin(angle)};
    const Vec3 joint = Lerp(top, paw, 0.5f) + kAxisZ * knee;
    return Rod(top, joint, 0.95f, 0.5f, 4, fur) + Rod(joint, paw, 0.5f, 0.38f, 4, fur);
}

// Standing on y = 0, with the head's vertices first. At phase 0 all four paws are down.
Mesh Trotting(const Beast& beast, float phase, float gape) {
    const Paint fur = Textured(beast.Texture, 6);
    const Vec3 shoulder{0, -5.6f, 3}, rump{0, beast.RumpDrop - 5.6f, -3.6f}, skull{0, -7.8f, 6};
    Mesh mesh = Moved(Head(gape, fur), skull) + Rod(shoulder, skull, 1.6f, 1.05f, 6, fur) +
                Ball(shoulder, {1.7f, 2, 2.2f}, 6, fur) + Rod(shoulder, rump, 1.8f, 1.35f, 6, fur) +
                Ball(rump, {1.5f, 1.5f, 1.6f}, 6, fur) +
                Rod(rump - kAxisZ, rump + Vec3{Sin(2 * kPi * phase), 1.2f, -5}, 0.6f, 0.25f, 4, fur);
    for (const float side : {-1.0f, 1.0f}) {
        // On side -1 the front leg runs at `phase` and the hind leg half a cycle later; on side 1
        // it is the other way round. Diagonal legs therefore move together, as in a trot.
        mesh += Leg(shoulder + Vec3{side, 0.5f, 0}, phase + 0.25f + 0.25f * side, 0.2f, fur);
        mesh += Leg(rump + Vec3{side, 0.3f, 0}, phase + 0.25f - 0.25f * side, -0.8f, fur);
    }
    return mesh;
}

Mesh Posed(const Beast& beast, int clip, float time) {
    Mesh mesh;
    if (clip == kRunClip) {
        mesh = Trotting(beast, time, 0.15f);
    } else if (clip == kAttackClip) {
        // The sine is 0 at both ends, so the attack starts and ends standing, with the leap
        // highest and the jaws widest in the middle.
        const float leap = Sin(kPi * time);
        mesh = Moved(Turned(Trotting(beast, 0.2f * leap, leap), kAxisX, 0.6f * leap), Vec3{0, -3, 2} * leap);
    } else {
        const float fall = std::fmin(time / 0.45f, 1); // the dog's clip is only played to its middle
        mesh = Moved(Turned(Trotting(beast, 0.1f * fall, fall), kAxisZ, kPi / 2 * fall), Vec3{-4, -1.6f, 0} * fall);
    }
    // The paws stand on y = 0, so scaling leaves them there. Ground is added afterwards and is not
    // multiplied by Size.
    return Moved(Scaled(mesh, beast.Size), beast.Ground);
}

Mesh Bird(float time) {
    constexpr Paint kFeathers{.Colour = {58, 56, 62}, .Flags = FaceFlag::DoubleSided};
    const float beat = Sin(2 * kPi * time);
    // The tip trails the wrist by 0.6 radians, about a tenth of a beat, which bends the wing as it
    // flaps.
    const Vec3 wrist{4, -1.8f * beat, 0.6f}, tip{8.5f, -4.4f * Sin(2 * kPi * time - 0.6f), -1.6f};
    const Vec3 chord{0, 0, -2.4f};
    const Mesh wing = Polygon({{0, 0, 1.2f}, wrist, wrist + chord, {0, 0, -1.4f}}, kFeathers) +
                      Polygon({wrist, tip, wrist + chord}, kFeathers);
    return Lathe({{-3, 0.25f}, {0, 0.9f}, {2, 0.5f}, {2.8f, 0.55f}, {4.2f, 0}}, 5, kFeathers) + BothSides(wing) +
           Polygon({{0, 0, -2}, {1.3f, 0, -5}, {-1.3f, 0, -5}}, kFeathers);
}

} // namespace

void AddAnimals(Tree& tree) {
    for (int seed = 0; const Beast& beast : kBeasts) {
        tree.AddTexture(beast.Texture, Mottled(32, beast.Dark, beast.Light, 4, ++seed));
        // The frames below carry vertices alone, so the faces come from this model. Each pose must
        // give the same number of vertices in the same order, whatever its clip and time.
        tree.AddModel(beast.Model, {Posed(beast, kRunClip, 0)});
        AddAnimationFile(tree, beast.File,
                         [&](int clip, float time) { return AnimationFrame{Posed(beast, clip, time).Vertices}; });
    }
    tree.AddModel("bird", {Bird(0)});
    // The clip number is ignored: the bird has one wingbeat for all its clips.
    AddAnimationFile(tree, kBirdAnimations, [](int, float time) { return AnimationFrame{Bird(time).Vertices}; });
}

} // namespace sample
