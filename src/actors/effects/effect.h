// What all visual effects share: short-lived projects made from a template, and the styling of their faces.
#pragma once

#include "world/projects.h"

constexpr float kAlwaysInView = 9999; // as a view-distance factor
constexpr uint8_t kTranslucent = 254; // the highest alpha that is still blended

constexpr FaceFlags kPlainFaces = FaceFlag::DoubleSided | FaceFlag::ColourAsGiven;
constexpr FaceFlags kGlowingFaces = kPlainFaces | FaceFlag::Additive;

// A picture with corners of its own that always faces the camera.
constexpr ProjectFlags kSprite = ProjectFlag::NotLit | ProjectFlag::KeepsObjects | ProjectFlag::InCameraAxes;

// Steps of the options' EffectLevel.
constexpr int kLowEffects = 64, kMediumEffects = 128, kHighEffects = 192;
constexpr int kTrailEffects = kLowEffects - 1; // for traces and footprints
constexpr int kAllDebrisEffects = kHighEffects - 1;
bool HasEffects(int level);

constexpr Rgb kMuzzleLight{255, 197, 19};

// Beyond 2500 units effects skip their work. Nothing that counts in the game may depend on this.
bool IsFarFromCamera(Vec3 point);
inline bool IsNearCamera(Vec3 point) { return !IsFarFromCamera(point); }

// Whether every machine of a network game makes the effect, whatever its camera and options. Only then may the effect
// be in the way of others as its template is.
enum class Seen : bool { HereOnly, Everywhere };

// A project of the template, with its detail objects, that lives for `lifetime` ticks. Unless it is seen everywhere
// it collides with nothing.
Project& SpawnEffect(std::string_view name, int lifetime, ProjectFlags set = {}, ProjectFlags clear = {},
                     Seen seen = Seen::HereOnly);
// An invisible project that stays at the point for as long as any sound played on it may last.
Project& SpawnSoundSource(std::string_view name, Vec3 point);
// The project is freed at the end of this tick or the next.
inline void Expire(Project& project) { SetLifetime(project, 0); }
// When a trail of drops or flames gets its next one: in one tick at high effects, else in two.
int NextEffectTick();
int AgeOf(const Project& project);
// Its age as a share of its lifetime.
float LifeShareOf(const Project& project);

// All of these give the project its detail objects if it has none.
void SetProjectFaceTexture(Project& project, TextureHandle texture);
// Replaces the flags of the faces of all detail levels; SetProjectFaceStyle1 only of the nearest.
void SetProjectFaceStyle(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour);
void SetProjectFaceStyle1(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour);
// Adds to the flags instead.
void SetProjectColour(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour);
void SetProjectAlpha(Project& project, uint8_t alpha);
void SetProjectOpacity(Project& project, uint8_t opacity);

// Make a quad's half-size `base` plus `rate` for each tick of its age.
void SetQuadSizeXY(Project& quad, float base, float rate);
void SetQuadSizeXZ(Project& quad, float base, float rate);
// The first face, which must have four corners.
Face& QuadFace(const Object& object);
// Puts the corners of the first face on a square in x and y, in the order of its edge.
void SetSquareCorners(Project& quad, float halfSize);
// Scales every vertex in x and y.
void GrowQuad(Project& quad, float factor);

// A random push upward and to the sides, of a few units.
Vec3 RandomToss();

// Tick callback: fades the project out over the second half of its life.
void FadeOutProject(Project& project);

// Forgets the pools of smoke and trace records, at the start of a level.
void ResetEffectPools();
