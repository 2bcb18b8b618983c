// The locomotive and its wagons. The wheels that carry them are hidden, so the meshes have wheels of their own.
#include "sample_data/kit/script_builder.h"
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

constexpr Paint kLivery{{36, 78, 56}};

Mesh Axles(std::initializer_list<float> places, float ground, float radius, float halfGauge) {
    Mesh mesh;
    for (const float z : places) mesh += BothSides(Moved(Wheel(radius, 2, kRedLead), {halfGauge, ground - radius, z}));
    return mesh;
}

Mesh Underframe(float halfWidth, float top, float back, float front) {
    return Box({-halfWidth, top, back + 5}, {halfWidth, top + 3, front - 5}, kSoot) +
           Box({-1.5f, top + 1, back}, {1.5f, top + 3, front}, kGunMetal);
}

void AddLocomotive(Tree& tree) {
    const Mesh boiler = Moved(Faceted(Tube(-30, 44, 11, kLivery)) + Faceted(Tube(44, 56, 11.3f, kSoot)), {0, -19, 0});
    const Mesh cab = Box({-13, -38, -57}, {13, -8, -30}, kLivery) +
                     Box({-13.2f, -34, -50}, {13.2f, -26, -29.8f}, kGlass) +
                     Box({-14.5f, -40, -61}, {14.5f, -38, -28}, kSoot);
    const Mesh shape = boiler + cab + Underframe(14, -9, -63, 65) + Axles({-18, 2, 22}, 9, 9, 10.5f) +
                       Axles({50}, 9, 5, 9) + Moved(Wheel(5, 3.6f), {8, 4, -50}) +
                       Box({-7, -6, -55}, {7, 3, 55}, kSoot) + Rod({0, -28, 45}, {0, -40, 45}, 3, 4.5f, 8, kSoot) +
                       Ball({0, -29, 10}, {5, 6, 5}, 6, kBrightMetal) +
                       OpenToward(SideView(11, {{58, -6}, {68, 4}, {58, 4}}, kRedLead), -kAxisZ) +
                       Ball({0, -30, 55}, {2.2f, 2.2f, 2}, 6, kLampGlass);
    // Touching the ground hard wrecks a train, so this stays clear of it on the wheels. It reaches down to the frame
    // all the same: the land is met on the way from the middle out, and wheels driven so deep into a slope that the
    // land no longer meets them leave the engine resting on it, not falling through.
    AddBody(tree, "train", {shape, Fender({-14, -38, -58}, {14, 3, 62})});
}

// A towed wagon's collision mesh would rub on the ground without a way to turn; these have none.
void AddGoodsWagons(Tree& tree) {
    tree.AddModel("cwagon", {Underframe(13, -4, -25, 43) + Box({-13, -24, -20}, {13, -4, 38}, kLivery) +
                             Ball({0, -24, 12}, {11, 6, 22}, 6, kSoot) + Axles({-10, 27}, 11, 6, 9)});
    const Mesh roof = Prism({{-15, -34, -58}, {0, -39, -58}, {15, -34, -58}}, {0, 0, 135}, kPlating);
    tree.AddModel("gwagon", {Underframe(14, -6, -63, 82) + Box({-14, -34, -57}, {14, -6, 76}, kBoards) + roof +
                             Box({-14.3f, -31, -4}, {14.3f, -7, 22}, kRedLead) + Axles({-42, -28, 46, 60}, 9, 6, 9)});
}

// The scenery train's wagons are flat, with a wall and its door at the front: people walk and fight on them.
void AddFlatWagons(Tree& tree) {
    constexpr Vec3 kFloorLow{-21, -12, -97}, kFloorHigh{21, -9, 97};
    const Mesh walls = Box({6.5f, -40, 78}, {21, -12, 81}, kPlating) + Box({-21, -40, 78}, {-6.5f, -12, 81}, kPlating);
    const Mesh wagon = Box(kFloorLow, kFloorHigh, kBoards) + walls + Box({-21, -43, 78}, {21, -37, 81.2f}, kLivery) +
                       Axles({-76, -64, 64, 76}, 0, 4.5f, 12);
    const Mesh floor = Block(kFloorLow, {kFloorHigh.X, -2, kFloorHigh.Z});
    tree.AddModel("trainw", {wagon, floor});
    tree.AddModel("trainl", {wagon + Box({-21, -22, -97}, {21, -12, -95}, kRedLead), floor});
    tree.AddModel("trainfe",
                  {Box({-0.6f, -16, -4}, {0.6f, -15, 6}, kRedLead) + Box({-0.6f, -15, 4}, {0.6f, -4, 5}, kGunMetal)});

    const Mesh cargo = Box({-6, -13, -9}, {6, 0, 9}, kBoards);
    tree.AddModel("cargo", {cargo, BoundsOf(cargo)});
    tree.AddModel("Artifact", {Box({-6, -1, -5}, {6, 2, 5}, kGunMetal) +
                               Faceted(Ball({0, -6, 0}, {4, 5, 4}, 6, {{214, 176, 60}}))});
}

// Hinged at its origin; the game turns it to lie across the wagon.
void AddDoor(Tree& tree) {
    const Mesh leaf = Box({-0.6f, -12.5f, -13}, {0.6f, 12.5f, 0}, kRedLead);
    tree.AddModel("edoor", {leaf, BoundsOf(leaf)});
    ScriptBuilder script;
    const Var swing = script.Variable();
    script.Function("startup", [&] { script.Set(swing, kPi / 2); });
    script.Function("activate", [&] {
        script.Call("ZOLYawProject", kOwn, swing);
        script.Set(swing, Value(0) - swing);
    });
    tree.AddFile("GLOBAL\\edoor.scr", script.Build());
}

} // namespace

void AddTrains(Tree& tree) {
    AddLocomotive(tree);
    AddGoodsWagons(tree);
    AddFlatWagons(tree);
    AddDoor(tree);
}

} // namespace sample
