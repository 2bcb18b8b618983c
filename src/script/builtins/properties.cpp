// Built-ins that say what a project is like and how it looks.
#include "actors/effects/explosion.h"
#include "actors/effects/scenery.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/interface/items.h"
#include "host/files.h"
#include "script/builtins/handlers.h"
#include "world/animation.h"
#include "world/faces.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr int16_t kExplosiveDamage = 50;
constexpr float kScrollPerTick = 0.01f;
constexpr float kScrollRange = 5;
constexpr uint8_t kScrollAlpha = 250;
constexpr float kAnimationScale = 1.5f;
constexpr float kMorphBlend = 0.7f;

// The variables that are plain switches. SetProjectVar goes through this table first and then
// through its own switch, so an entry such as Item or Explosive can set a flag and have further
// effects too.
constexpr std::pair<ProjectVar, ProjectFlag> kFlagVars[] = {
    {ProjectVar::Moving, ProjectFlag::Moving},
    {ProjectVar::Rotating, ProjectFlag::Rotating},
    {ProjectVar::HitsOthers, ProjectFlag::HitsOthers},
    {ProjectVar::CanBeHit, ProjectFlag::CanBeHit},
    {ProjectVar::IgnoresOwnKind, ProjectFlag::IgnoresOwnKind},
    {ProjectVar::Item, ProjectFlag::WorldItem},
    {ProjectVar::MainProject, ProjectFlag::MainProject},
    {ProjectVar::Drawn, ProjectFlag::Drawn},
    {ProjectVar::HugeClipDistance, ProjectFlag::HugeClipDistance},
    {ProjectVar::Pushable, ProjectFlag::Pushable},
    {ProjectVar::Explosive, ProjectFlag::Floats},
    {ProjectVar::Invulnerable, ProjectFlag::Invulnerable},
};

// By project index: how many ticks its script's animation takes.
std::vector<float> MorphTicks;

// Works one way only: the value that the script passes is not looked at, and there is no path back
// to tinted faces.
void UseOwnColours(Project& project) {
    ForEachFace(project, [](Face& face) {
        face.Flags.Set(FaceFlag::ColourAsGiven);
        face.Flags.Clear(FaceFlag::AmbientTinted);
    });
}

void HideTranslucentFaces(Project& project, bool hidden) {
    // The flag is set before the faces are changed, as in the other functions here that edit
    // faces.
    project.Flags.Set(ProjectFlag::KeepsObjects);
    ForEachFace(project, [hidden](Face& face) {
        // Opaque faces, with an alpha of 255, are never touched, so showing the translucent ones
        // again cannot reveal a face that was hidden for another reason, unless it is translucent
        // as well.
        if (face.Alpha < 255) face.Flags.Assign(FaceFlag::Hidden, hidden);
    });
}

void UseHitRoutine(Project& project, HitFunc routine, bool on) {
    // Switching off removes the routine only if it is the one installed: Breakable with 0 leaves a
    // project that topples alone. Switching on replaces whatever was there.
    if (on || project.HitCallback == routine) project.HitCallback = on ? routine : nullptr;
}

void MakeExplosive(Project& project, bool on) {
    // Both fields are cleared first, so switching off also removes a routine set through Breakable
    // or Topples. ContactDamage keeps its value.
    project.HitCallback = nullptr;
    project.ShotKind = {};
    if (!on) return;
    project.HitCallback = Explode;
    project.ShotKind = ShotBit::Projectile | ShotBit::Explosion;
    project.ContactDamage = kExplosiveDamage;
}

void SetProjectVar(Project& project, ProjectVar which, float value) {
    const bool on = value != 0;
    for (const auto& [variable, flag] : kFlagVars) {
        if (variable == which) project.Flags.Assign(flag, on);
    }
    switch (which) {
    case ProjectVar::GravityFactor: project.GravityFactor = value; break;
    case ProjectVar::OwnColours: UseOwnColours(project); break;
    case ProjectVar::ViewDistanceFactor: project.ViewDistanceFactor = value; break;
    case ProjectVar::Item:
        if (on) ClearItemMotion(project);
        break;
    case ProjectVar::Mass: project.Mass = value; break;
    case ProjectVar::Breakable: UseHitRoutine(project, ShatterSceneryHit, on); break;
    case ProjectVar::Explosive: MakeExplosive(project, on); break;
    case ProjectVar::AmmoType: project.AmmoType = static_cast<uint8_t>(ToInt(value)); break;
    case ProjectVar::HideTranslucentFaces: HideTranslucentFaces(project, ToInt(value) != 0); break;
    case ProjectVar::ContactDamage:
        project.ContactDamage = ToInt<int16_t>(value);
        // Replaces the whole ShotKind. Set after Explosive, it takes the Explosion bit away, while
        // Explode stays as the hit routine; the order of the two calls in a script therefore
        // matters.
        project.ShotKind = on ? Flags(ShotBit::Projectile) : Flags<ShotBit>();
        break;
    case ProjectVar::Topples: UseHitRoutine(project, ToppleSceneryHit, on); break;
    case ProjectVar::HitPoints: project.HitPoints = ToInt<int16_t>(value); break;
    // Variables that are nothing but a flag were dealt with by the table above, and an unknown
    // number does nothing.
    default: break;
    }
}

void ScrollTextures(Project& project) {
    if (!project.Large()) SetFlags(project, ProjectFlag::KeepsObjects);
    ForEachFace(project, [](Face& face) {
        face.Alpha = kScrollAlpha;
        // At 0.01 a tick, a corner that starts at 0 passes -5 after some 500 ticks.
        // NormalizeTexCoords then gets the whole face, not the single corner, so that its corners
        // stay in step.
        for (TexCoord& corner : face.TexCoord) corner.V -= kScrollPerTick;
        const auto strayed = [](const TexCoord& corner) { return std::fabs(corner.V) > kScrollRange; };
        if (std::ranges::any_of(face.TexCoord, strayed)) NormalizeTexCoords(face);
    });
}

void PlayScriptAnimation(Project& project) {
    const float ticks = MorphTicks[project.ProInx];
    // With 40 ticks in all and 10 gone by, the position is 0.25. A duration of 0 would divide by
    // zero, so it gives 1 instead. The position is not capped here and passes 1 once the time is
    // over.
    Morph(project, 0, ticks > 0 ? (gPacketCounter - project.EffectStartTick) / ticks : 1, kMorphBlend);
}

} // namespace

void ZOLSetProjectVars(ProjectOrOwn project, ProjectVar which, float value) {
    SetProjectVar(project, which, value);
    // Whatever its script asks for, this type stands still.
    if (EqualsNoCase(GetDataIndexName(project->Dataindex), "hf")) {
        // Has to follow SetProjectVar, or the flags just asked for would stay set.
        project->Flags.Clear(kSimulated | ProjectFlag::HitsOthers);
    }
    // The flags above were written directly, so this comes last, when their final state is known.
    UpdateProjectFlags(project);
}

void ZOLGouraudOn(ProjectOrOwn project) {
    // Details is filled in before it is walked through; a level may still be missing, hence the
    // null check.
    GetObjects(project);
    for (Object* object : project->Details) {
        if (object) CalcVertexNormals(*object);
    }
}

void ZOLReplaceTextures(ProjectOrOwn project, Text oldName, Text newName) {
    const TextureHandle oldTexture = RequestTexture(oldName, false);
    const TextureHandle newTexture = RequestTexture(newName, false);
    SetFlags(project, ProjectFlag::KeepsObjects);
    ForEachFace(project, [=](Face& face) {
        // Textures are compared by handle, not by name, which is why the old one is requested too.
        if (face.Texture == oldTexture) face.Texture = newTexture;
    });
}

void ZOLAnimateTexture(ProjectOrOwn project) { project->TickCallback = ScrollTextures; }

void ZOLAddAnimation(ProjectOrOwn project, Text file, int firstFrame, int lastFrame, int loop, float seconds) {
    if (!host::FileExists(file)) FatalError("ZOLAddAnimation(): animation %s not found", file);
    const int animation = LoadAnimation(firstFrame, lastFrame, file, kAnimationScale, loop);
    // A project has a single TickCallback. Taking it over silently would stop what runs there,
    // such as scrolling textures, so a busy one is fatal.
    if (project->TickCallback) {
        FatalError("ZOLAddAnimation(): Updatefunction for %s is busy", GetDataIndexName(project->Dataindex));
    }
    project->EffectStartTick = gPacketCounter;
    // Projects may have been added since the last call. Growing the list to the size of Pro makes
    // every project index valid, and new entries start at 0.
    MorphTicks.resize(Pro.size());
    MorphTicks[project->ProInx] = static_cast<float>(seconds * kTicksPerSecond);
    AddAnimation(project, animation);
    // PlayScriptAnimation needs the start tick and the duration, so both are stored before it is
    // installed.
    project->TickCallback = PlayScriptAnimation;
}
