// The paints, common parts and scripts from which the vehicles are made. Each part's mesh has its origin where the
// game attaches that part.
#pragma once

#include "sample_data/kit/shapes.h"
#include "sample_data/kit/tree.h"
#include "sample_data/weapon_types.h"

namespace sample {

constexpr Paint kCamouflage = Textured("vcamo.tga", 48);
constexpr Paint kPlating = Textured("vplate.tga", 24);
constexpr Paint kShipPlating = Textured("vplate.tga", 90);
constexpr Paint kBoards = Textured("vboards.tga", 16);
constexpr Paint kDecking = Textured("vboards.tga", 60);
constexpr Paint kCanvas = Textured("vcanvas.tga", 32);
constexpr Paint kConcrete = Textured("vconcret.tga", 48);
constexpr Paint kGunMetal{{58, 60, 64}};
constexpr Paint kBrightMetal{{176, 180, 184}};
constexpr Paint kDrab{{86, 94, 62}};
constexpr Paint kSoot{{34, 34, 38}};
constexpr Paint kRedLead{{140, 44, 34}};
constexpr Paint kGlass{{70, 104, 128}};
constexpr Paint kLampGlass{{240, 232, 180}};

struct SidePoint {
    float Z, Y;
};
// A convex side view, as wide to the left as to the right.
Mesh SideView(float halfWidth, const std::vector<SidePoint>& outline, const Paint& paint);
// Leaves out the faces that look that way. From outside they are covered, but they would stand before a driver's eye.
Mesh OpenToward(Mesh mesh, Vec3 direction);
// Along z.
Mesh Tube(float from, float to, float radius, const Paint& paint);
// Upright.
Mesh Drum(Vec3 foot, float radius, float height, const Paint& paint);
// About the x axis.
Mesh Wheel(float radius, float width, const Paint& hub = kDrab);
// Blades about the z axis.
Mesh Propeller(int blades, float radius, float width, const Paint& paint);
Mesh GunBarrel(float back, float length, float radius);

// A collision block for a body that moves. Only vertices strike, so there are more along its ends: with corners
// alone it would drive past a post that it met head on. A second wall behind the front catches a person whom the
// first has jumped over in one tick.
Mesh Fender(Vec3 low, Vec3 high);

// Rolls on the point under its hub.
void AddWheel(Tree& tree, const char* name, float radius, const Mesh& shape);
// The outline of the mesh from above, as a soft dark patch.
void AddShadow(Tree& tree, const char* name, const Mesh& caster);

// What a player who gets in is supplied with, if he has less.
struct Stores {
    int Bullets = 0, HeavyAmmo = 0, FuelAmmo = 0;
};
// With the script that lets a player in. An aeroplane's body is its own weapon.
void AddBody(Tree& tree, const char* name, Model model, Stores stores = {}, std::optional<WeaponType> weapon = {});
void AddWeapon(Tree& tree, const char* name, const Mesh& shape, WeaponType weapon);

void AddVehicleTextures(Tree& tree);
void AddCars(Tree& tree);
void AddMotorcycle(Tree& tree);
void AddTanks(Tree& tree);
void AddShips(Tree& tree);
void AddAircraft(Tree& tree);
void AddGuns(Tree& tree);
void AddTrains(Tree& tree);

} // namespace sample
