/*
 * Paints the textures that the vehicles share, builds the shapes they have in common, and writes
 * models, textures and scripts into the tree. The shape builders return new meshes, which a
 * vehicle adds, moves and mirrors before it hands the result to AddBody, AddWeapon, AddWheel or
 * AddShadow. Y points down throughout, so a height is subtracted from a foot. Names tie the output
 * together: a paint refers to its texture by file name, and the script of a body or a weapon takes
 * the name of its model.
 */
#include "sample_data/vehicles/workshop.h"

#include "actors/effects/effect.h"
#include "base/text.h"
#include "sample_data/kit/script_builder.h"

#include <algorithm>

namespace sample {
namespace {

Picture Camouflage() {
    return PaintPicture(128, 128, [](float u, float v) {
        const float patch = CloudNoise(u, v, 4, 71);
        const Rgb colour = patch < 0.44f ? Rgb{74, 86, 54} : patch < 0.56f ? Rgb{104, 112, 72} : Rgb{134, 120, 84};
        return Brighten(colour, 0.9f + 0.2f * SmoothNoise(u, v, 32, 72));
    });
}

Picture Plating() {
    constexpr int kSize = 64, kPlate = 32, kRivetPitch = 8;
    Picture picture = Mottled(kSize, {112, 120, 128}, {140, 146, 152}, 4, 73);
    for (int seam = 0; seam < kSize; seam += kPlate) {
        FillRect(picture, seam, 0, 1, kSize, {{88, 94, 102}});
        FillRect(picture, 0, seam, kSize, 1, {{88, 94, 102}});
        for (int x = 4; x < kSize; x += kRivetPitch) FillRect(picture, x, seam + 3, 1, 1, {{170, 176, 180}});
    }
    return picture;
}

Picture Boards() {
    constexpr int kSize = 64, kBoard = 16;
    return PaintPicture(kSize, kSize, [](float u, float v) {
        // Each board is 16 rows: the first is a dark gap, and the quotient picks one shade for the
        // whole board. Multiplying v by 8 squeezes the second noise into streaks along u.
        const int row = ToInt(v * kSize);
        const float grain = 0.75f + 0.2f * WhiteNoise(0, row / kBoard, 74) + 0.2f * SmoothNoise(u, v * 8, 4, 75);
        return Brighten({150, 112, 72}, row % kBoard == 0 ? 0.5f : grain);
    });
}

// The links differ, or a track that moves a whole link between frames would seem to stand still.
Picture TrackLinks() {
    constexpr int kSize = 32, kLink = 8;
    Picture picture(kSize, kSize, {{40, 38, 36}});
    for (int top = 0; top < kSize; top += kLink) {
        FillRect(picture, 1, top + 1, kSize - 2, 5, {Brighten({92, 84, 74}, 1.2f - top * 0.02f)});
    }
    return picture;
}

// Seen from above.
bool Covers(const Mesh& mesh, const MeshFace& face, Vec3 point) {
    for (size_t i = 0; i < face.Corners.size(); ++i) {
        const Vec3 from = mesh.Vertices[face.Corners[i]];
        const Vec3 to = mesh.Vertices[face.Corners[(i + 1) % face.Corners.size()]];
        // The Y of this cross product depends on X and Z alone, so the point's height is of no
        // account. The face must be convex, as a single edge with the point on its wrong side
        // rules it out.
        if (Cross(to - from, point - from).Y < 0) return false;
    }
    return mesh.NormalOf(face).Y > 0;
}

void SetWeapon(ScriptBuilder& script, WeaponType weapon) {
    script.Function("startup", [&] { script.Call("ZOLSetProjectVars", kOwn, ProjectVar::AmmoType, weapon); });
}

void TopUp(ScriptBuilder& script, Var player, Stat kind, int rounds) {
    // Decided while the script is built: without rounds nothing is written. The comparison below
    // runs in the game: for 20 rounds, a player with 5 gains 15 and one with 30 keeps them.
    if (rounds == 0) return;
    const Var held = script.Ask("ZOLReadPlayer", player, kind);
    script.If(held < rounds, [&] { script.Call("ZOLChangePlayer", player, kind, Value(rounds) - held); });
}

} // namespace

void AddVehicleTextures(Tree& tree) {
    tree.AddTexture(kCamouflage.Texture, Camouflage());
    tree.AddTexture(kPlating.Texture, Plating());
    tree.AddTexture(kBoards.Texture, Boards());
    tree.AddTexture(kCanvas.Texture, Mottled(64, {164, 154, 120}, {190, 180, 146}, 8, 76));
    tree.AddTexture(kConcrete.Texture, Mottled(64, {112, 112, 106}, {156, 154, 146}, 8, 77));
    tree.AddTexture("larvband.tga", TrackLinks());
}

Mesh SideView(float halfWidth, const std::vector<SidePoint>& outline, const Paint& paint) {
    Ring ring;
    for (const SidePoint point : outline) ring.push_back({-halfWidth, point.Y, point.Z});
    return Prism(ring, {2 * halfWidth, 0, 0}, paint);
}

Mesh OpenToward(Mesh mesh, Vec3 direction) {
    // The direction must have unit length. A cosine of 0.99 takes faces within about 8 degrees of
    // it and spares slopes. The vertices stay, so the corner numbers of the remaining faces still
    // hold.
    std::erase_if(mesh.Faces, [&](const MeshFace& face) { return Dot(mesh.NormalOf(face), direction) > 0.99f; });
    return mesh;
}

Mesh Tube(float from, float to, float radius, const Paint& paint) {
    return Lathe({{from, radius}, {to, radius}}, radius < 1 ? 5 : 8, paint);
}

Mesh Drum(Vec3 foot, float radius, float height, const Paint& paint) {
    return Faceted(Rod(foot, foot - kAxisY * height, radius, radius, 10, paint));
}

Mesh Wheel(float radius, float width, const Paint& hub) {
    constexpr int kSides = 10;
    const float half = width / 2, rim = radius * 0.55f;
    // The bar across the hub shows it turning.
    const Mesh wheel = Faceted(Lathe({{-half, radius}, {half, radius}}, kSides, kSoot)) +
                       Faceted(Lathe({{-half - 0.15f, rim}, {half + 0.15f, rim}}, 6, hub)) +
                       Block({-rim * 0.8f, -rim / 6, -half - 0.3f}, {rim * 0.8f, rim / 6, half + 0.3f}, kGunMetal);
    return Turned(wheel, kAxisY, kPi / 2);
}

Mesh Propeller(int blades, float radius, float width, const Paint& paint) {
    // The blade is twisted about its own length while it still points up from the origin, so the
    // turns about Z below give each copy the same pitch.
    const Mesh blade = Turned(Box({-width / 2, -radius, -width / 10}, {width / 2, 0, width / 10}, paint), kAxisY, 0.4f);
    Mesh mesh = Ball({}, {width * 0.7f, width * 0.7f, width}, 6, kGunMetal);
    for (int i = 0; i < blades; ++i) mesh += Turned(blade, kAxisZ, 2 * kPi * i / blades);
    return mesh;
}

// The first argument is a distance behind the pivot, passed as a positive number. The muzzle ring
// runs past the barrel's end, to 45.45 for a length of 45, or the two end faces would coincide.
Mesh GunBarrel(float back, float length, float radius) {
    return Tube(-back, length * 0.25f, radius * 1.5f, kGunMetal) + Tube(0, length, radius, kGunMetal) +
           Tube(length * 0.88f, length * 1.01f, radius * 1.35f, kSoot);
}

Mesh Fender(Vec3 low, Vec3 high) {
    constexpr int kGaps = 4;
    Mesh mesh = Block(low, high);
    // Block has the corners, so the loop adds the three columns between them at half height: x =
    // -7.5, 0 and 7.5 for a box from -15 to 15. Without the cast, i / kGaps would be 0.
    for (int i = 1; i < kGaps; ++i) {
        const float x = Lerp(low, high, static_cast<float>(i) / kGaps).X;
        for (const float z : {low.Z, high.Z}) mesh.AddVertex({x, (low.Y + high.Y) / 2, z});
    }
    constexpr float kBulkheadDepth = 6;
    const float z = high.Z - kBulkheadDepth;
    return mesh + Polygon({{low.X, low.Y, z}, {high.X, low.Y, z}, {high.X, high.Y, z}, {low.X, high.Y, z}}, {});
}

void AddWheel(Tree& tree, const char* name, float radius, const Mesh& shape) {
    // The other three are for kerbs, and for bouncing about after an explosion.
    tree.AddModel(name, {shape, {.Vertices = {{0, radius, 0}, {0, 0, radius}, {0, 0, -radius}, {0, -radius, 0}}}});
}

void AddShadow(Tree& tree, const char* name, const Mesh& caster) {
    constexpr int kSize = 32;
    constexpr float kMargin = 1.15f, kDarkness = 130;
    const Mesh bounds = BoundsOf(caster);
    // Relies on BoundsOf giving corners 0 and 6 as opposite ones.
    const Vec3 centre = Flat(bounds.Vertices[0] + bounds.Vertices[6]) / 2;
    // The margin leaves about two of the 32 pixels clear on each side, so the soft edge fades out
    // before the picture ends.
    const Vec3 half = (Flat(bounds.Vertices[6]) - centre) * kMargin;
    const auto placeOf = [&](float u, float v) { return centre + Vec3{half.X * (2 * u - 1), 0, half.Z * (2 * v - 1)}; };
    const auto isCovered = [&](Vec3 point) {
        return std::ranges::any_of(caster.Faces, [&](const MeshFace& face) { return Covers(caster, face, point); });
    };

    // Must outlive the paint below, which holds a bare pointer into this string.
    const std::string texture = Format("%s.tga", name);
    tree.AddTexture(texture, PaintPicture(kSize, kSize, [&](float u, float v) {
                        constexpr float kBlur = 0.5f / kSize;
                        // Four tests half a pixel off the centre give five steps of alpha; two
                        // hits make 130 * 2 / 4 = 65.
                        const int covered = isCovered(placeOf(u - kBlur, v)) + isCovered(placeOf(u + kBlur, v)) +
                                            isCovered(placeOf(u, v - kBlur)) + isCovered(placeOf(u, v + kBlur));
                        return Pixel{{8, 8, 8}, ToInt<uint8_t>(kDarkness * covered / 4)};
                    }));
    const Paint paint{.Texture = texture.c_str(), .Flags = kPlainFaces, .Alpha = kTranslucent};
    tree.AddModel(name, {Polygon({placeOf(0, 0), placeOf(1, 0), placeOf(1, 1), placeOf(0, 1)}, paint,
                                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}})});
}

void AddBody(Tree& tree, const char* name, Model model, Stores stores, std::optional<WeaponType> weapon) {
    tree.AddModel(name, std::move(model));
    ScriptBuilder script;
    if (weapon) SetWeapon(script, *weapon);
    // A vehicle fires its driver's ammunition. The script remembers nothing, as a machine that joins a network game
    // would not know it.
    script.Function("EnterVehicle", [&](Var player, Var vehicle) {
        TopUp(script, player, Stat::Bullets, stores.Bullets);
        TopUp(script, player, Stat::HeavyAmmo, stores.HeavyAmmo);
        TopUp(script, player, Stat::FuelAmmo, stores.FuelAmmo);
        script.Call("ZOLChangeVehicle", player, vehicle);
    });
    tree.AddFile(Format("GLOBAL\\%s.scr", name), script.Build());
}

void AddWeapon(Tree& tree, const char* name, const Mesh& shape, WeaponType weapon) {
    tree.AddModel(name, {shape});
    ScriptBuilder script;
    // Sets the ammunition type at startup. There is no EnterVehicle here, as that belongs to the
    // script of the body.
    SetWeapon(script, weapon);
    tree.AddFile(Format("GLOBAL\\%s.scr", name), script.Build());
}

} // namespace sample
