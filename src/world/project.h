// The record of every thing in a level: the camera, the land, each part of an actor, each effect.
#pragma once

#include "world/mesh.h"

#include <array>

struct Player;
struct ScriptInstance;

enum class ProjectFlag : uint32_t {
    Active = 0x1,
    Drawn = 0x2,
    Moving = 0x4,
    Rotating = 0x8,
    IgnoresOwnKind = 0x10, // two projects that both have it are not tested against each other
    CanBeHit = 0x20,
    HitsOthers = 0x40, // and the landscape
    BillboardAroundUp = 0x100,
    BillboardAroundDof = 0x200,
    InCameraAxes = 0x400, // its vertices are only translated
    FirstPersonOnly = 0x1000,
    HiddenInFirstPerson = 0x2000,
    KeepsObjects = 0x4000,
    PositionChanged = 0x8000, // placed rather than moved: it does not sweep through the space between
    LightOn = 0x10000,
    WorldItem = 0x20000,
    FlareSource = 0x40000,
    FlareFrontOnly = 0x80000,
    NotLit = 0x100000,
    MainProject = 0x200000, // an actor's body, or scenery with hit points of its own
    HugeClipDistance = 0x400000,
    Flickers = 0x800000,
    Pushable = 0x1000000, // scenery that a blast throws and one projectile destroys
    Floats = 0x2000000,
    FollowsPositionOnly = 0x4000000,
    Invulnerable = 0x8000000,
    Harmless = 0x10000000, // vehicles take no notice of its touch
    Shadow = 0x20000000,
};
template <>
inline constexpr bool kIsFlagEnum<ProjectFlag> = true;
using ProjectFlags = Flags<ProjectFlag>;

constexpr ProjectFlags kSimulated = ProjectFlag::Moving | ProjectFlag::Rotating;
constexpr ProjectFlags kCollides = ProjectFlag::CanBeHit | ProjectFlag::HitsOthers;
constexpr ProjectFlags kDefaultProjectFlags =
    kSimulated | kCollides | ProjectFlag::Drawn | ProjectFlag::PositionChanged;

// Derived by UpdateProjectFlags, for the collision pass.
enum class CollisionBit : uint8_t {
    Mortal = 0x01,
    Passive = 0x02, // does not both move and hit others
    Unhittable = 0x04,
    Simulated = 0x08,
    Excluded = 0x10,
    Projectile = 0x20,
};
template <>
inline constexpr bool kIsFlagEnum<CollisionBit> = true;

// How a project takes to the ground that it touches.
enum class Contact : uint8_t {
    Plain = 0x1,
    Driven = 0x2,
    SteeredBySpeed = 0x4,
    Steered = 0x8,
    Rolls = 0x10,
    Sliding = 0x20, // static friction has broken loose; the only bit kept from tick to tick
};
template <>
inline constexpr bool kIsFlagEnum<Contact> = true;
using ContactFlags = Flags<Contact>;

enum class ShotBit : uint8_t {
    Projectile = 0x1,
    Explosion = 0x2,
};
template <>
inline constexpr bool kIsFlagEnum<ShotBit> = true;

enum class EffectFlag : uint32_t {
    Burning = 0x1,
    SmokeEmitter = 0x2,
};
template <>
inline constexpr bool kIsFlagEnum<EffectFlag> = true;

enum class DetailChoice : uint8_t { Drawn = 1, NotDrawn = 2 };

constexpr size_t kCacheLine = 64;

constexpr int kNoProject = -1;
constexpr int kNoMesh = -1;
constexpr int kImmortal = -1;
constexpr uint8_t kHitNotAsked = 255;
constexpr float kOutOfView = -1;

// Asked once for each collision test, where false cancels the response; weapons, fire and scripts call it to deal
// damage. `other` is none for the landscape, `force` the impact speed or the damage; point and normal may be none.
using HitFunc = bool (*)(Project& project, Project* other, float force, const Vec3* point, const Vec3* normal);
using TickFunc = void (*)(Project& project);

// The head of a record that actor or effect code hangs on a project. Its routine also tells which kind it is.
struct ProjectExtension {
    void (*Release)(Project& project) = nullptr;
};

// Every tick walks all active projects several times, and mostly waits for memory when it does. So the fields come in
// the order of their use: one cache line with what each walk asks of each project, then what the collision grid needs.
struct alignas(kCacheLine) ProjectHead {
    Project* ActiveNext = nullptr;      // this and ActivePrevious point at the project itself while it is not listed
    const Project* Lookahead = nullptr; // some steps down the list at the last walk; only a hint for the cache
    Object* CollisionObject = nullptr;
};

// What RestoreProject puts back when a project is freed.
struct ProjectState {
    ProjectFlags Flags = kDefaultProjectFlags; // change them through SetFlags and ClearFlags
    ::Flags<CollisionBit> CollisionClass;
    ::Flags<ShotBit> ShotKind;
    bool BoxValid = false;
    ::DetailChoice DetailChoice = ::DetailChoice::Drawn;
    int BirthTick = kImmortal;
    int Lifetime = -1; // ticks
    TickFunc TickCallback = nullptr;
    Project* Mother = nullptr;
    Player* Owner = nullptr; // change it through SetOwner

    Vec3 BoxMin, BoxMax;
    Vec3 Velocity; // per tick, as all motion
    float ContactCount = 0;
    ContactFlags GroundContact;
    ContactFlags ContactKind = Contact::Plain;
    Vec3 ContactNormalSum;
    Vec3 GroundVelocity, GroundAngularVelocity; // of what it stands on
    Vec3 CollisionDisplacement;

    Vector Position;      // R: in the world, or from its mother in world axes; P: from the camera
    Vector WorldPosition; // R: in the previous tick; P: now
    Vector Dof{{0, 0, 1}}, Up{{0, 1, 0}}, Right{{1, 0, 0}}; // unit axes; R is in world axes also for a child
    Vec3 DriveDirection;                                    // zero means Dof
    std::array<float, 3> SpinAngles{};                      // only drawn: about Dof, Up and Right

    Vec3 AngularVelocity;
    Vec3 Acceleration, AngularAcceleration;
    Vec3 ForceSum, TorqueSum;
    Vec3 VelocityImpulse, ContactVelocity, AngularImpulse;
    Face* StoodOnFace = nullptr;
    Face* LandFace = nullptr;

    uint8_t Gear = 0;
    float Drive = 0;
    float Traction = 100;
    float SteeringInput = 0;
    float SteeringFactor = 1;
    float DragAlong = 0.0005f;
    float DragAcross = 0.0025f;
    float AngularDrag = 0.01f; // set and saved, but the physics does not read it
    float Mass = 1;
    float InertiaFactor = 1;
    float ImpulseFactor = 0;
    float GravityFactor = 1;

    float ViewDistanceFactor = 1;
    float Opacity = 1;
    float CameraDistance = kOutOfView; // squared
    Project* Shadow = nullptr;
    Project* Shadowed = nullptr;
    Project* DisplayNext = nullptr;
    Project* DisplayPrevious = nullptr;

    int LinkedEffect = kNoProject;
    uint8_t AmmoType = 0; // of a weapon: its entry in the weapon table; of a launched projectile: its ammunition
    int16_t HitPoints = 0;
    int16_t ContactDamage = 0;
    ProjectExtension* Extension = nullptr;
};

// A freed project stays in Pro and is handed out again for the same type, with the fields below as they were left.
struct Project : ProjectHead, ProjectState {
    Project() { ActiveNext = this; }

    int ProInx = 0;
    int Dataindex = kNoMesh;
    Project* ActivePrevious = this;
    float BaseRadius = 0;
    float Radius = 0; // back to BaseRadius when freed
    std::vector<Project*> Children;

    std::array<Object*, kDetailLevels> Details{}; // nearest first; none until GetObjects
    Object* DisplayedObject = nullptr;
    std::span<Rgb> PreLitInt; // by vertex index
    uint16_t nTotalVertices = 0;
    std::vector<int> Animations; // emptied when freed

    std::array<float, 4> GearRatios{};
    ProjectFlags SavedFlags; // from before its actor boarded a vehicle or was parked
    uint8_t HitVerdict = 0;
    int StoodOnProject = 0;
    HitFunc HitCallback = nullptr;

    ::Flags<EffectFlag> EffectFlags;
    int EffectStartTick = 0;
    Rgb LightColour;
    float LightRadius = 0;

    bool PlainScriptNotFound = false;
    int SoundChannels = 0; // that play at it; freeing stops them only after the state has been restored
    ScriptInstance* Script = nullptr;

    Object* Large() const { return Details[0]; }
    bool IsActive() const { return Flags.Has(ProjectFlag::Active); }
};
