/*
 * Builds the models of houses, trees and other scenery from simple solids and paints their
 * textures. AddScenery puts them into the tree under the names that placements use as types. In a
 * model y points down and y 0 is ground level, except in the lamp post, whose origin is at its
 * lamp. Shape is the full mesh, Collision, where given, a plainer solid, and Far a simpler mesh.
 */
#include "sample_data/levels/scenery.h"

#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/shapes.h"

namespace sample {
namespace {

// Everything reaches this far into the ground, so that it does not hang in the air on a slope.
constexpr float kFooting = 20;

// A paint that names a texture needs a picture of that name from AddTextures; plain colours need
// none.
constexpr Paint kPlaster = Textured("plaster.tga", 80);
constexpr Paint kPlanks = Textured("boards.tga", 48);
constexpr Paint kMasonry = Textured("masonry.tga", 48);
constexpr Paint kTiles = Textured("rooftile.tga", 48);
constexpr Paint kNeedles = Textured("needles.tga", 60);
constexpr Paint kLeaves = Textured("foliage.tga", 60);
constexpr Paint kGranite = Textured("granite.tga", 60);
constexpr Paint kBark{{88, 64, 44}};
constexpr Paint kDoor{{72, 48, 32}};
constexpr Paint kPane{{52, 70, 92}};
constexpr Paint kIron{{48, 52, 56}};
constexpr Paint kLampGlass{.Colour = {255, 236, 170}, .Flags = FaceFlag::ColourAsGiven};
constexpr Paint kSleepers = Textured("sleepers.tga", 32);
constexpr Paint kSteel{{128, 126, 120}};

// Courses of blocks with joints between them, each course set off by half a block.
Picture Courses(int columns, int rows, Rgb dark, Rgb light, int seed) {
    constexpr int kSize = 64;
    return PaintPicture(kSize, kSize, [=](float u, float v) {
        const int row = ToInt(v * rows);
        const float along = u * columns + 0.5f * (row % 2);
        // Joints come out one pixel wide: with 4 columns a block is 16 pixels, and 4/64 of that is
        // one. A single row has no joints across, so the planks run unbroken from top to bottom.
        const bool joint = std::fmod(along, 1.0f) * kSize < columns || (rows > 1 && (v * rows - row) * kSize < rows);
        // The remainder matches up a block that the picture's edge cuts in two: in an odd row of 4
        // columns, 4.2 at the right becomes block 0, the one at the left.
        const float shade = (WhiteNoise(ToInt(along) % columns, row, seed) + CloudNoise(u, v, 8, seed)) / 2;
        return joint ? Brighten(dark, 0.6f) : Mix(dark, light, shade);
    });
}

void AddTextures(Tree& tree) {
    tree.AddTexture(kPlaster.Texture, Mottled(64, {198, 188, 164}, {232, 226, 206}, 6, 11));
    tree.AddTexture(kPlanks.Texture, Courses(8, 1, {104, 52, 38}, {156, 84, 58}, 12));
    tree.AddTexture(kMasonry.Texture, Courses(4, 8, {108, 104, 98}, {176, 170, 158}, 13));
    tree.AddTexture(kTiles.Texture, Courses(8, 8, {122, 58, 42}, {184, 102, 68}, 14));
    tree.AddTexture(kNeedles.Texture, Mottled(64, {18, 50, 30}, {58, 104, 54}, 12, 15));
    tree.AddTexture(kLeaves.Texture, Mottled(64, {34, 74, 26}, {112, 152, 56}, 12, 16));
    tree.AddTexture(kGranite.Texture, Mottled(64, {92, 90, 88}, {160, 156, 148}, 6, 17));
    // Two sleepers across a bed of ballast.
    tree.AddTexture(kSleepers.Texture, PaintPicture(64, 64, [](float u, float v) {
                        const float grit = WhiteNoise(ToInt(u * 64), ToInt(v * 64), 18);
                        // The sleepers cover u from 0 to 0.2 and from 0.5 to 0.7.
                        return std::fmod(2 * u, 1.0f) < 0.4f ? Mix({82, 60, 42}, {110, 82, 56}, CloudNoise(u, v, 4, 19))
                                                             : Mix({92, 88, 82}, {150, 144, 134}, grit);
                    }));
}

// A door or a window: it stands a little proud of the front wall, which is at z.
Mesh Opening(float x, float bottom, float width, float height, float z, const Paint& paint) {
    // If the face lay in the plane of the wall, the two would flicker; the 1.5 units keep them
    // apart.
    return Box({x - width / 2, -bottom - height, z - 1.5f}, {x + width / 2, -bottom, z}, paint);
}

// The ridge runs along x.
Model House(float halfLength, float halfDepth, float eaves, float ridge, const Paint& walls) {
    const Ring gable = {{-halfLength, kFooting, -halfDepth},
                        {-halfLength, -eaves, -halfDepth},
                        {-halfLength, -ridge, 0},
                        {-halfLength, -eaves, halfDepth},
                        {-halfLength, kFooting, halfDepth}};
    const Mesh body = Prism(gable, {2 * halfLength, 0, 0}, walls);

    constexpr float kOverhang = 8, kThickness = 4;
    const Vec3 top{-halfLength - kOverhang, -ridge, 0}, lift{0, -kThickness, 0};
    // The slope runs on past the eaves at the same pitch. For the cottage the factor is 1 + 8/56,
    // so its edge lies 64 out from the ridge instead of 56, and 48 below it instead of 42.
    const Vec3 foot = top + Vec3{0, ridge - eaves, halfDepth} * (1 + kOverhang / halfDepth);
    const Mesh slope = Prism({top, foot, foot + lift, top + lift}, {2 * (halfLength + kOverhang), 0, 0}, kTiles);
    // The second slope is the first mirrored in z. The roof's overhang is left out of the
    // collision, so it stops nobody.
    return {.Shape = body + slope + Scaled(slope, {1, 1, -1}), .Collision = body};
}

Model Cottage() {
    constexpr float kHalfDepth = 56;
    Model cottage = House(84, kHalfDepth, 52, 94, kPlaster);
    const Mesh windows = BothSides(Opening(48, 18, 22, 20, -kHalfDepth, kPane));
    // The half turn puts the same windows on the back wall; the door is on the front alone.
    cottage.Shape += windows + Turned(windows, kAxisY, kPi) + Opening(0, 0, 20, 38, -kHalfDepth, kDoor);
    // The chimney starts at height 80, below the roof's surface, which is at 88 or more here, so
    // that no gap shows.
    cottage.Shape += Box({36, -112, -8}, {52, -80, 8}, kMasonry);
    return cottage;
}

Model Barn() {
    constexpr float kHalfDepth = 80;
    Model barn = House(130, kHalfDepth, 72, 132, kPlanks);
    // Each leaf is 36 wide and centred 19 from the middle, which leaves a gap of 2 between them.
    barn.Shape += BothSides(Opening(19, 0, 36, 56, -kHalfDepth, kDoor));
    return barn;
}

Model Tower() {
    constexpr float kHalfWidth = 36, kHeight = 190;
    const Vec3 low{-kHalfWidth, -kHeight, -kHalfWidth}, high{kHalfWidth, kFooting, kHalfWidth};
    Mesh shape = Box(low, high, kMasonry) + Opening(0, 0, 20, 38, -kHalfWidth, kDoor);
    for (int side = 0; side < 4; ++side) {
        // Quarter turns fit all four walls because the tower is square. The windows reach from
        // height 146 to 170.
        shape += Turned(Opening(0, kHeight - 44, 30, 24, -kHalfWidth, kPane), kAxisY, side * kPi / 2);
    }
    const Ring eaves = {{-46, -kHeight, -46}, {46, -kHeight, -46}, {46, -kHeight, 46}, {-46, -kHeight, 46}};
    shape += Faceted(Loft({eaves, {{0, -kHeight - 50, 0}}}, kTiles));
    return {.Shape = shape, .Collision = Block(low, high)};
}

Model Wall() {
    // The piece is centred on x because PiecesAlong places it by its middle.
    const Vec3 low{-kWallLength / 2, -26, -7}, high{kWallLength / 2, kFooting, 7};
    return {.Shape = Box(low, high, kMasonry), .Collision = Block(low, high)};
}

// Heights are given as positive upwards and negated here, so a start at -kFooting lies below the
// ground.
Mesh Upright(float from, float to, float fromRadius, float toRadius, int sides, const Paint& paint) {
    return Rod({0, -from, 0}, {0, -to, 0}, fromRadius, toRadius, sides, paint);
}

// The block is as narrow as the trunk, so people can walk under the branches.
Mesh TrunkCollision(float radius) { return Block({-radius, -90, -radius}, {radius, kFooting, radius}); }

Model Pine() {
    const Mesh shape = Upright(-kFooting, 50, 6, 4, 5, kBark) + Upright(38, 120, 44, 0, 7, kNeedles) +
                       Upright(84, 156, 34, 0, 7, kNeedles) + Upright(126, 190, 22, 0, 7, kNeedles);
    // One cone over the same heights, 38 to 190, replaces the three.
    const Mesh far = Upright(-kFooting, 50, 6, 4, 3, kBark) + Upright(38, 190, 42, 0, 5, kNeedles);
    return {.Shape = shape, .Collision = TrunkCollision(7), .Far = far};
}

Model Oak() {
    // Both meshes use this crown at the same size, so the outline changes little between them.
    const auto crown = [](int sides) { return Ball({0, -104, 0}, {56, 48, 56}, sides, kLeaves); };
    const Mesh shape = Upright(-kFooting, 70, 10, 6, 6, kBark) + crown(8) +
                       Ball({34, -80, 16}, {32, 26, 32}, 6, kLeaves) + Ball({-30, -84, -20}, {34, 26, 34}, 6, kLeaves);
    return {.Shape = shape, .Collision = TrunkCollision(9), .Far = Upright(-kFooting, 70, 10, 6, 3, kBark) + crown(6)};
}

Model Boulder() {
    // The centre is 4 above the ground and the upright radius is 28, so the stone reaches about 24
    // into the earth.
    const Mesh shape = Faceted(Ball({0, -4, 0}, {36, 28, 26}, 6, kGranite));
    return {.Shape = shape, .Collision = Block({-28, -28, -20}, {28, kFooting, 20})};
}

// A gauge of twenty, as the trains' wheels have. Nothing collides with it: the trains run on the level ground below.
Model Rails() {
    const Mesh bed = Box({-kRailsLength / 2, -1, -17}, {kRailsLength / 2, kFooting, 17}, kSleepers);
    // The rail's centre line is 10 from the middle, and its mirror image makes the gauge of 20.
    const Mesh rail = Box({-kRailsLength / 2, -2.5f, 9}, {kRailsLength / 2, -1, 11}, kSteel);
    return {.Shape = bed + rail + Scaled(rail, {1, 1, -1}), .Far = bed};
}

Model LampPost() {
    // With the origin at the glass, a post must be placed with a lift of kLampHeight; its foot
    // then goes kFooting into the ground.
    const Mesh shape = Upright(-kLampHeight - kFooting, -5, 2, 1.2f, 5, kIron) + Upright(-5, 4, 3, 5, 6, kLampGlass) +
                       Upright(4, 9, 7, 0, 6, kIron);
    return {.Shape = shape, .Collision = Block({-3, 0, -3}, {3, kLampHeight + kFooting, 3})};
}

Bytes LampScript() {
    ScriptBuilder script;
    script.Function("startup", [&](Var number) {
        for (const ProjectVar motion : {ProjectVar::Moving, ProjectVar::Rotating, ProjectVar::HitsOthers}) {
            script.Call("ZOLSetProjectVars", kOwn, motion, false);
        }
        // Neither the lamp nor its neighbours are in their places yet.
        script.If(number > 0, [&] { script.Later(0.0, "light"); });
    });
    script.Function("light", [&] { script.Call("ZOLSetLight", kOwn, 255, 214, 140, LightMode::Lamp); });
    return script.Build();
}

} // namespace

// The names must match those in the plans and in PiecesAlong, which asks for "wall" and "rails".
void AddScenery(Tree& tree) {
    AddTextures(tree);
    tree.AddModel("cottage", Cottage());
    tree.AddModel("barn", Barn());
    tree.AddModel("tower", Tower());
    tree.AddModel("wall", Wall());
    tree.AddModel("pine", Pine());
    tree.AddModel("oak", Oak());
    tree.AddModel("boulder", Boulder());
    tree.AddModel("lamppost", LampPost());
    tree.AddModel("rails", Rails());
    tree.AddFile("GLOBAL\\lamppost.scr", LampScript());
}

} // namespace sample
