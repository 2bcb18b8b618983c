#include "sample_data/combat/combat.h"

#include "actors/effects/effect.h"
#include "base/text.h"
#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/weapon_types.h"

#include <optional>

namespace sample {
namespace {

constexpr Paint kOlive{{84, 92, 56}};
constexpr Paint kSteel{{96, 98, 104}};
constexpr Paint kBrass{{196, 156, 64}};

// A fast projectile strikes with one point, and has no faces to be struck on.
Mesh Point() { return {.Vertices = {{}}}; }

Picture TracerPicture() {
    return PaintPicture(32, 16, [](float u, float v) {
        return Brighten(Mix({255, 140, 40}, {255, 250, 210}, u), u * (1 - std::fabs(2 * v - 1)));
    });
}

// The game stretches it along z and turns its flat side to the eye; what lies ahead here becomes the tail.
Mesh Tracer(float halfWidth) {
    return Polygon({{0, -halfWidth, -1}, {0, halfWidth, -1}, {0, halfWidth, 1}, {0, -halfWidth, 1}},
                   Textured("tracer.tga", 0, kGlowingFaces), {{1, 0}, {1, 1}, {0, 1}, {0, 0}});
}

Mesh Fins(float z, float span, float chord) {
    const Mesh fin = Box({-span, -0.1f, z}, {span, 0.1f, z + chord}, kSteel);
    return fin + Turned(fin, kAxisZ, kPi / 2);
}

void AddThrown(Tree& tree, const char* name, const Mesh& shape, WeaponType type) {
    tree.AddModel(name, {shape, BoundsOf(shape)});
    tree.AddFile(Format("GLOBAL\\%s.scr", name), ThrownScript(type, {}).Build());
}

} // namespace

ScriptBuilder ThrownScript(WeaponType type, std::optional<WeaponType> guardRow) {
    ScriptBuilder script;
    script.Function("startup", [&] {
        script.Call("ZOLSetProjectVars", kOwn, ProjectVar::AmmoType, type);
        if (guardRow) script.Later(0, "arm");
    });
    // The game reads the row as it launches the projectile, before it has an owner to tell who threw it; the damage
    // counts only when it goes off. One that nobody threw has no owner, whose health ZOLGetArmor would give.
    if (guardRow) {
        script.Function("arm", [&] {
            script.If(script.Ask("ZOLGetArmor") > 0, [&] {
                script.If(script.Ask("ZOLGetPlayerNr", script.Ask("ZOLGetPlayerPro")) < 0, [&] {
                    script.Call("ZOLSetProjectVars", kOwn, ProjectVar::ContactDamage, WeaponDamage(*guardRow));
                });
            });
        });
    }
    return script;
}

void AddProjectiles(Tree& tree) {
    tree.AddTexture("tracer.tga", TracerPicture());
    tree.AddModel("GunShot", {Tracer(0.5f), Point()});
    tree.AddModel("GunShot2", {Tracer(1.2f), Point()});
    tree.AddModel("STShot", {Lathe({{-3, 0.8f}, {1, 1}, {3.5f, 0}}, 6, kBrass), Point()});
    tree.AddModel("Bomb", {Lathe({{-7, 0.5f}, {-2, 2}, {3, 2}, {6, 0}}, 8, kOlive) + Fins(-7.5f, 2.2f, 2.5f), Point()});

    const Mesh canister = Lathe({{-1.6f, 0.9f}, {1.6f, 0.9f}}, 6, {{90, 150, 70}});
    tree.AddModel("gasamo", {canister, BoundsOf(canister)});
    tree.AddModel("firecoll", {.Collision = Block({-4, -4, -4}, {4, 4, 4})});

    AddThrown(tree, kGrenadeName,
              Ball({}, {1.1f, 1.1f, 1.4f}, 6, kOlive) + Rod({0, 0, 1}, {0, 0, 2}, 0.4f, 0.4f, 4, kSteel),
              WeaponType::Grenade);
    AddThrown(tree, "exppack2",
              Box({-2, -1, -2.6f}, {2, 1, 2.6f}, {{150, 60, 44}}) +
                  Box({-0.8f, -1.5f, -0.8f}, {0.8f, -1, 0.8f}, kSteel),
              WeaponType::ExplosivePack);
}

} // namespace sample
