// The numbers by which scripts tell the built-ins what they mean.
#pragma once

// In place of a project or a player: the one that the calling script belongs to.
constexpr int kOwn = -1;

// For ZOLSetProjectVars.
enum class ProjectVar {
    GravityFactor,
    Moving,
    Rotating,
    HitsOthers,
    CanBeHit,
    IgnoresOwnKind,
    OwnColours,
    ViewDistanceFactor,
    Item,
    Mass,
    Breakable,
    MainProject,
    Drawn,
    HugeClipDistance,
    Pushable,
    Explosive,
    Invulnerable,
    AmmoType,
    HideTranslucentFaces,
    ContactDamage,
    Topples,
    HitPoints,
};

// For ZOLSetProVect and ZOLGetProVect.
enum class ProjectAxis { Dof, Up, Right };

// For ZOLSetLight.
enum class LightMode { Spot, Lamp, Off, Flickering };

// For ZOLReadPlayer, ZOLChangePlayer, ZOLReadVehicleStat and ZOLSetVehicleStat; not each knows all of them.
enum class Stat {
    Health,
    Bullets,
    HitPoints,
    ArmourFactor,
    FuelAmmo,
    HeavyAmmo,
    Fuel,
    MaxHitPoints,
    BulletLimit,
    HeavyAmmoLimit,
    FuelAmmoLimit,
};

// For ZOLSetScore.
enum class ScoreKind { TeamPoints, Kill };

// For ZOLSetViewMode.
enum class ScriptView { Normal, Orbit, FlyBy, ChaseBehind };
