// Scenery that breaks, topples, explodes or falls from the sky, and the templates of explosions.
#include "actors/effects/effect.h"
#include "base/text.h"
#include "sample_data/ai/posts.h"
#include "sample_data/kit/animation_file.h"
#include "sample_data/kit/script_builder.h"
#include "sample_data/vehicles/vehicles.h"
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

using Settings = std::initializer_list<std::pair<ProjectVar, float>>;

// Scenery with a "startup" has to stand still by itself.
void SetUp(ScriptBuilder& script, Settings settings) {
    // Switched off first, so that a caller's settings, which come after, can switch one of them on
    // again.
    for (const ProjectVar off : {ProjectVar::Moving, ProjectVar::Rotating, ProjectVar::HitsOthers}) {
        script.Call("ZOLSetProjectVars", kOwn, off, false);
    }
    for (const auto& [which, value] : settings) script.Call("ZOLSetProjectVars", kOwn, which, value);
}

// Model and script are tied by their name alone: "barrel" goes with GLOBAL\barrel.scr.
void AddScripted(Tree& tree, const char* name, Model model, const ScriptBuilder& script) {
    tree.AddModel(name, std::move(model));
    tree.AddFile(Format("GLOBAL\\%s.scr", name), script.Build());
}

void AddPlain(Tree& tree, const char* name, Model model, Settings settings) {
    ScriptBuilder script;
    script.Function("startup", [&] { SetUp(script, settings); });
    AddScripted(tree, name, std::move(model), script);
}

Model Fence() {
    Mesh shape = Box({-24, -11, -0.4f}, {24, -9, 0.4f}, kBoards) + Box({-24, -6, -0.4f}, {24, -4, 0.4f}, kBoards);
    // The posts go down to y 3, below the origin, while the rails end above it, so the fence still
    // looks rooted where the ground dips.
    for (const float x : {-22.0f, -7.5f, 7.5f, 22.0f}) shape += Box({x - 1, -13, -1}, {x + 1, 3, 1}, kBoards);
    return {shape, BoundsOf(shape)};
}

Model TelegraphPole() {
    const Mesh shape = Rod({0, 3, 0}, {0, -70, 0}, 1.6f, 1.1f, 6, kBoards) +
                       Box({-9, -65, -0.6f}, {9, -63.5f, 0.6f}, kBoards) +
                       BothSides(Box({6.5f, -67.5f, -0.6f}, {8, -65, 0.6f}, {{225, 225, 215}}));
    // Only the pole itself collides, as a block 6 wide; the crossbar, 18 wide, is left out.
    return {shape, Block({-3, -70, -3}, {3, 3, 3})};
}

Model SupplyBox() {
    // The band is 0.2 larger than the box at the sides and on top, so that it covers the boards
    // instead of sharing their planes.
    const Mesh shape = Box({-6, -10, -6}, {6, 0, 6}, kBoards) + Box({-6.2f, -10.2f, -1}, {6.2f, 0, 1}, kDrab);
    return {shape, BoundsOf(shape)};
}

// A few bullets or a blast set it off, and it sets off its neighbours.
void AddBarrel(Tree& tree) {
    constexpr int kBulletsToBurst = 3;
    ScriptBuilder script;
    // `holes` counts the bullets that have hit; `spent` is set once the barrel has burst.
    const Var holes = script.Variable(), spent = script.Variable();
    script.Function("startup", [&] {
        SetUp(script, {{ProjectVar::MainProject, true}, {ProjectVar::HitPoints, 40}, {ProjectVar::Mass, 200}});
        script.Set(holes, 0);
        script.Set(spent, false);
    });
    script.Function("burst", [&] {
        // More than one call can be waiting, from a fourth bullet or from "Destroyed". The flag is
        // set before the explosion, so whatever that brings about finds the barrel spent and it
        // goes off once.
        script.If(!spent, [&] {
            script.Set(spent, true);
            script.Call("ZOLExplode", kOwn);
        });
    });
    script.Function("touched", [&](Var other, Var, Var, Var) {
        const Var type = script.Ask("ZOLGetProDataIndex", other);
        // Only these two kinds of shot make holes; a touch by anything else changes nothing.
        script.If(type == script.Ask("ZOLGetDataIndex", "GunShot") || type == script.Ask("ZOLGetDataIndex", "GunShot2"),
                  [&] {
                      script.Set(holes, holes + 1);
                      // The third bullet sets it off. The burst is put off with a delay of 0
                      // instead of being done in the middle of handling the touch.
                      script.If(holes >= kBulletsToBurst, [&] { script.Later(0, "burst"); });
                  });
    });
    // The short delay makes a row of barrels go off one after another rather than all at once.
    script.Function("Destroyed", [&] { script.Later(0.2, "burst"); });

    const Mesh shape = Drum({}, 4.5f, 12, kRedLead) + Drum({0, -5, 0}, 4.6f, 2, {{220, 190, 60}});
    AddScripted(tree, "barrel", {shape, BoundsOf(shape)}, script);
}

// What missions send the player to blow up. One blast is enough, be it that of a barrel beside it.
void AddFuelTank(Tree& tree) {
    ScriptBuilder script;
    // The settings are handed to ReportFall, so this script adds no "startup" of its own as the
    // others do.
    ReportFall(script, [&] {
        SetUp(script, {{ProjectVar::MainProject, true}, {ProjectVar::HitPoints, 90}, {ProjectVar::Mass, 5000}});
    });
    const Mesh shape = Drum({0, 8, 0}, 36, 12, kConcrete) + Drum({}, 32, 56, kPlating) +
                       Drum({0, -32, 0}, 32.5f, 10, kRedLead) + Rod({0, -56, 0}, {0, -66, 0}, 32, 5, 10, kBrightMetal);
    // A single cylinder from the foot of the base to just above the wall stands for the tank. The
    // tip of the roof, up to y -66, sticks out of it.
    AddScripted(tree, "fueltank", {shape, Rod({0, 8, 0}, {0, -58, 0}, 33, 33, 8)}, script);
}

// From open, at 0, to packed. The game scales the animation up.
Mesh Canopy(float packed) {
    constexpr int kGores = 8;
    // Open, the radius is 24 and the cloth goes from y -48 at the rim to -63 at the crown. Packed,
    // the radius is 2 and it goes from -14 to -19.
    const float radius = 24 - 22 * packed, rim = -48 + 34 * packed, height = 15 - 10 * packed;
    const Paint cloth = Textured(kCanvas.Texture, 0, FaceFlag::DoubleSided);
    Mesh mesh;
    // The number and order of the vertices must not depend on `packed`, since the animation's
    // frames hold vertices only and have to match the model's faces.
    for (int gore = 0; gore < kGores; ++gore) {
        const auto at = [&](int edge, float share, float rise) {
            // Edge 1 of a gore is edge 0 of the next: gore 0 goes from 0 to 45 degrees, and gore 7
            // ends at 360, which closes the canopy.
            return Turned(Vec3{radius * share, rim - height * rise, 0}, kAxisY, 2 * kPi * (gore + edge) / kGores);
        };
        // A four-sided panel below, a triangle up to the crown, and one line from the load to the
        // rim. The line is drawn at edge 0 only, as the next gore brings the one at edge 1.
        mesh += Polygon({at(0, 1, 0), at(0, 0.7f, 0.7f), at(1, 0.7f, 0.7f), at(1, 1, 0)}, cloth) +
                Polygon({at(0, 0.7f, 0.7f), at(0, 0, 1), at(1, 0.7f, 0.7f)}, cloth) +
                Rod({0, -10, 0}, at(0, 1, 0), 0.15f, 0.15f, 3, kSoot);
    }
    return mesh;
}

Bytes Frames(int count, float scale, Mesh (*pose)(float time)) {
    std::vector<AnimationFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({Scaled(pose(static_cast<float>(i) / (count - 1)), 1 / scale).Vertices});
    return AnimationFile(frames);
}

void AddParachuteDrop(Tree& tree) {
    tree.AddModel("parachut", {Canopy(0)});
    tree.AddFile("ANM\\aparach.anm", Frames(5, 6, Canopy));

    ScriptBuilder script;
    const Var canopy = script.Variable(), x = script.Variable(), fall = script.Variable(), z = script.Variable();
    // SetUp is not used here because it switches Moving off, and this box has to fall.
    script.Function("startup", [&] {
        script.Call("ZOLSetProjectVars", kOwn, ProjectVar::Rotating, false);
        script.Later(0.5, "open");
    });
    script.Function("open", [&] {
        // Kept in a script variable because "watch" needs the same canopy later to let it go.
        script.Set(canopy, script.Ask("ZOLGetProject", "parachut", 0));
        script.Call("ZOLAlignProject", kOwn, canopy, Vec3{});
        script.Call("ZOLAddChild", kOwn, canopy);
        script.Call("ZOLParachute", canopy, true);
        script.Later(1, "watch");
    });
    script.Function("watch", [&] {
        script.Call("ZOLReadSpeed", kOwn, x, fall, z);
        // y grows downward, so a falling box has a positive speed. While it is above 0.5 the check
        // repeats; after that nothing calls "watch" again, and the canopy is released and given a
        // limited time to live.
        script.If(
            fall > 0.5, [&] { script.Later(0.3, "watch"); },
            [&] {
                script.Call("ZOLParachute", canopy, false);
                script.Call("ZOLSetTTL", canopy, 1.5);
            });
    });
    // What moves needs its origin inside its collision mesh.
    const Model box = SupplyBox();
    // The box reached from y -10 to 0, with the origin just on its bottom face. Moved by 1 it
    // reaches from -9 to 1. Shape and collision have to move together.
    AddScripted(tree, "dropbox", {Moved(box.Shape, {0, 1, 0}), Moved(box.Collision, {0, 1, 0})}, script);
}

// The game plays it from the middle back to the start.
Mesh ShockRing(float time) {
    constexpr int kSegments = 16;
    // Shrinks from 158 at time 0 to 8 at 0.5 and stays there, as max keeps the first term from
    // going negative. Played from the middle back to the start, the ring therefore grows.
    const float radius = 150 * std::max(1 - 2 * time, 0.0f) + 8;
    Mesh ring;
    for (int i = 0; i < kSegments; ++i) {
        const auto at = [&](int edge, float share) {
            return Turned(kAxisX * (radius * share), kAxisY, 2 * kPi * (i + edge) / kSegments);
        };
        // Each segment shows the whole texture once, between 0.6 of the radius and the full
        // radius.
        ring += Polygon({at(0, 0.6f), at(0, 1), at(1, 1), at(1, 0.6f)}, Textured("vapour.tga", 0, kGlowingFaces),
                        {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
    return ring;
}

} // namespace

void AddDestructibles(Tree& tree) {
    AddPlain(tree, "fence", Fence(), {{ProjectVar::Mass, 10}, {ProjectVar::Breakable, true}});
    AddPlain(tree, "tpole", TelegraphPole(), {{ProjectVar::Mass, 200}, {ProjectVar::Topples, true}});
    AddPlain(tree, "supplies", SupplyBox(),
             {{ProjectVar::Mass, 120},
              {ProjectVar::MainProject, true},
              {ProjectVar::Pushable, true},
              {ProjectVar::HitPoints, 20}});
    AddBarrel(tree);
    AddFuelTank(tree);
    AddParachuteDrop(tree);

    tree.AddModel("exptria", {Polygon({{}, {1, 0, 0}, {0, 1, 0}}, kPlating)});
    tree.AddModel("chock", {ShockRing(0)});
    // Three frames put the smallest ring, time 0.5, exactly in the middle one. The model above is
    // the ring at time 0, with the same faces as the frames.
    tree.AddFile("ANM\\chock.anm", Frames(3, 1.5f, ShockRing));
}

} // namespace sample
