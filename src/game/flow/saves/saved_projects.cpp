/*
 * Writes and reads the projects that have no owner, then the links between mothers and children
 * and the smoke. Saving turns the table into entries by rising index, with the state behind a used
 * entry and the type alone for an unused one. Loading takes a record per entry, rearranges the
 * table so that the records stand at their saved indices, and then frees those of unused entries.
 * Bindings and smoke go by index, so they are read after the table has its final order. The fields
 * carry no names in the file: writer and reader have to agree in order and width.
 */
#include "game/flow/saves/saved_projects.h"

#include "actors/effects/explosion.h"
#include "actors/effects/fire.h"
#include "actors/effects/scenery.h"
#include "actors/effects/smoke.h"
#include "actors/effects/trace.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/saves/records.h"
#include "game/flow/saves/teardown.h"
#include "script/machine/instances.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/projects.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

enum Entry : uint8_t { kUnused, kUsed, kEndOfEntries };

constexpr size_t kNameField = 32;
// Cannot be an index. It is written in both places of a pair, because LoadAllBindings reads two
// numbers before it tests the first.
constexpr int kEndOfBindings = -1;

// By their code in the file; code 0 stands for any other routine.
constexpr HitFunc kSceneryHits[] = {nullptr, ShatterSceneryHit, ToppleSceneryHit};

// These two end only with their shot, which is not saved: loaded without it, they would stay for ever.
bool FollowsShot(const Project& project) {
    return IsAirTrace(project) || (project.Shadowed && project.Shadowed->Owner);
}

// Chooses between a full entry and one with the type alone. SaveAllBindings asks the same, so that
// no link is written for a child whose state was left out.
bool IsUsed(const Project& project) { return project.IsActive() && !project.Owner && !FollowsShot(project); }

// The name under which GetProject gives the same type with the same script.
std::string_view NameOf(const Project& project) {
    if (project.Script) return project.Script->Script->Name;
    if (const WorldObject* object = GetWorldObjectNode(project.ProInx)) return object->Name;
    return GetDataIndexName(project.Dataindex);
}

// The code is the position in kSceneryHits, so the order there belongs to the file format:
// ToppleSceneryHit gives 2. A null callback matches entry 0 by itself, and a routine that is not
// listed falls back to 0 as well.
uint32_t SceneryHitCode(const Project& project) {
    const auto found = std::ranges::find(kSceneryHits, project.HitCallback);
    return found == std::end(kSceneryHits) ? 0 : static_cast<uint32_t>(found - kSceneryHits);
}

void WriteHead(ByteWriter& out, Entry entry, const Project& project) {
    std::printf("Save %s Pro[%d]->Dataindex=%d\n", entry == kUsed ? "used" : "unused", project.ProInx,
                project.Dataindex);
    out.U8(entry);
    out.I32(project.Dataindex);
    out.U16(static_cast<uint16_t>(project.ProInx));
}

void GameSaveProject(ByteWriter& out, const Project& project) {
    out.Text(NameOf(project), kNameField);
    out.F32(project.Mass);
    WritePose(out, project);
    WriteVectorRecord(out, project.Velocity, project.AngularVelocity);
    WriteVectorRecord(out, project.Acceleration, project.AngularAcceleration);
    for (const float value : {project.DragAlong, project.DragAcross, project.AngularDrag, project.ViewDistanceFactor,
                              project.GravityFactor}) {
        out.F32(value);
    }
    out.I16(project.HitPoints);
    out.U32(project.Flags.Raw());
    out.U32(project.EffectFlags.Raw());
    out.U8(project.CollisionClass.Raw());
    out.Colour(project.LightColour);
    out.F32(project.LightRadius);
    out.I32(project.BirthTick);
    out.I32(project.Lifetime);
    out.U8(project.AmmoType);
    out.U8(project.AmmoType);
    out.I16(project.ContactDamage);
    out.U32(SceneryHitCode(project));
    SaveScriptState(project, out);
}

// The file has no shot kind and no code for explosives, but the collision class and the flags betray both.
void RestoreHarm(Project& project, uint32_t sceneryHitCode) {
    // Uses the collision class, the flags and the birth tick, so GameLoad must have restored them
    // before the call.
    const bool hurts = project.CollisionClass.Has(CollisionBit::Projectile);
    project.ShotKind.Assign(ShotBit::Projectile, hurts);
    if (sceneryHitCode != 0) {
        project.HitCallback = kSceneryHits[sceneryHitCode];
    } else if (hurts && project.Flags.Has(ProjectFlag::Floats) && project.BirthTick == kImmortal) {
        project.HitCallback = Explode;
        project.ShotKind.Set(ShotBit::Explosion);
    } else if (SceneryHitCode(project) != 0) {
        project.HitCallback = nullptr; // left over from the record's last life
    }
}

Project& TakeOfType(int dataindex) {
    return dataindex == kNoMesh ? GetProject() : GetProject(GetDataIndexName(dataindex));
}

// When the name up to the dot leads back to the saved type, GetProject(name) supplies type and
// script at once. Otherwise the record is taken by type, loses whatever script came with it, and
// gets the named one; an empty name leaves it without a script.
Project& TakeNamed(int dataindex, const std::string& name) {
    if (FindDataIndex(BeforeDot(name)) == dataindex) return GetProject(name);
    // Its script is not named after its type.
    Project& project = TakeOfType(dataindex);
    UnbindScript(project);
    if (!name.empty()) BindScript(name, &project, Binding::ForAI);
    return project;
}

Project& GameLoad(ByteReader& in, int dataindex) {
    Project& project = TakeNamed(dataindex, in.Text(kNameField));
    project.Mass = in.FiniteF32();
    ReadPose(in, project);
    ReadVectorRecord(in, project.Velocity, project.AngularVelocity);
    ReadVectorRecord(in, project.Acceleration, project.AngularAcceleration);
    for (float* value : {&project.DragAlong, &project.DragAcross, &project.AngularDrag, &project.ViewDistanceFactor,
                         &project.GravityFactor}) {
        *value = in.FiniteF32();
    }
    project.HitPoints = in.I16();
    project.Flags = ReadProjectFlags(in) | ProjectFlag::PositionChanged;
    project.EffectFlags = Flags<EffectFlag>::FromRaw(in.U32());
    project.CollisionClass = Flags<CollisionBit>::FromRaw(in.U8());
    project.LightColour = in.Colour();
    project.LightRadius = in.FiniteF32();
    project.BirthTick = in.I32();
    project.Lifetime = in.I32();
    in.Skip(1); // the ammunition type stands twice
    project.AmmoType = in.U8();
    project.ContactDamage = in.I16();
    // The table has three entries, so the codes 0 to 2 pass; RestoreHarm then uses the code as an
    // index.
    RestoreHarm(project, in.CheckIndex(in.U32(), std::size(kSceneryHits), "scenery hit code"));
    RestoreScriptState(project, in);
    return project;
}

struct Taken {
    Project* Record;
    size_t Index;
    bool Used;
};

// Unused entries are taken too, so that no later entry gets the same record.
std::vector<Taken> TakeProjects(ByteReader& in) {
    std::vector<Taken> taken;
    for (uint8_t entry; (entry = in.U8()) != kEndOfEntries;) {
        if (entry != kUsed && entry != kUnused) {
            std::printf("LoadProjects() 2: ProjectStatus=%d\n", entry);
            FatalError("LoadProjects() 2");
        }
        const int dataindex = in.I32();
        if (dataindex != kNoMesh) in.CheckIndex(dataindex, OpenObjectsDat(), "type");
        const size_t index = in.U16();
        // Strictly rising, so a repeated index is refused too: after 7 the next entry needs at
        // least 8.
        in.Require(taken.empty() || index > taken.back().Index, "the projects are out of order");
        taken.push_back({entry == kUsed ? &GameLoad(in, dataindex) : &TakeOfType(dataindex), index, entry == kUsed});
    }
    return taken;
}

void PutInSlot(std::vector<Project*>& table, size_t index, Project& project) {
    // Growing fills the gap with nulls, which mean free slots; ArrangeTable later checks that none
    // is left.
    if (index >= table.size()) table.resize(index + 1);
    if (table[index]) {
        FatalError("Pro[%zu]->%s is occupied in LoadProjects() NewPro=%s", index,
                   GetDataIndexName(table[index]->Dataindex), GetDataIndexName(project.Dataindex));
    }
    table[index] = &project;
}

// What was not taken stays in its place if it is in use, as the camera and the land are; else it goes to the end.
std::vector<Project*> ArrangeTable(std::span<const Taken> taken) {
    std::vector<Project*> others = Pro;
    for (const Taken& each : taken) others[each.Record->ProInx] = nullptr;
    std::erase(others, nullptr);

    std::vector<Project*> table;
    for (Project* project : others) {
        if (project->IsActive()) PutInSlot(table, project->ProInx, *project);
    }
    for (const Taken& each : taken) PutInSlot(table, each.Index, *each.Record);
    // With slots 0, 1, 2 and 4 filled, slot 3 is still null and the load ends here. The free
    // records are appended after this test, where they cannot take a slot that an entry claims.
    if (std::ranges::count(table, nullptr) > 0) FatalError("LoadProjects() 4");
    for (Project* project : others) {
        if (!project->IsActive()) table.push_back(project);
    }
    return table;
}

void LoadBinding(int motherIndex, int childIndex) {
    if (motherIndex < 0 || motherIndex >= PMax() || childIndex <= 0 || childIndex >= PMax()) {
        FatalError("LoadAllBindings");
    }
    Project &mother = *Pro[motherIndex], &child = *Pro[childIndex];
    // A child that is the root above its own mother would close a ring. The test also refuses a
    // root bound to itself.
    if (child.Owner || IsLandOrSky(child) || &RootOf(mother) == &child) FatalError("LoadAllBindings");
    // The mother may have been a part of someone who was dead, and so was not saved.
    if (!mother.IsActive()) FreeProject(child);
    // Asked again because the child may just have been freed.
    if (child.IsActive()) AddChildToProject(mother, child);
}

// A fire has been started again already, and the smoke's record may start it a second time.
void LoadSmoke(Project& project, ByteReader& in) {
    // Noted before the events are deleted. The record below is read whether the project burns or
    // not, as the reader would otherwise fall out of step with the next one.
    const bool burning = IsOnFire(project);
    if (burning) DeleteAllPtrEvents(&project);
    LoadSmokeEmitter(project, in);
    if (burning && !IsOnFire(project)) EmitFireSmoke(project);
}

} // namespace

void SaveProjects(ByteWriter& out) {
    std::printf("SaveProjects. PMax=%d\n", PMax());
    if (PMax() > UINT16_MAX) FatalError("could not savegame");
    for (const Project* project : std::span(Pro).subspan(1)) {
        // Leaves a gap in the written indices, which land and sky fill again in ArrangeTable by
        // keeping their places.
        if (IsLandOrSky(*project)) {
            std::printf("SaveProject() skipped Pro[%d]\n", project->ProInx);
            continue;
        }
        WriteHead(out, IsUsed(*project) ? kUsed : kUnused, *project);
        if (IsUsed(*project)) GameSaveProject(out, *project);
    }
    out.U8(kEndOfEntries);
}

void LoadProjects(ByteReader& in) {
    const std::vector<Taken> taken = TakeProjects(in);
    ReorderProjects(ArrangeTable(taken));
    for (const Taken& each : taken) {
        if (!each.Used) FreeProject(each.Record);
    }
}

void SaveAllBindings(ByteWriter& out) {
    for (const Project* project : std::span(Pro).subspan(1)) {
        if (IsLandOrSky(*project) || !IsUsed(*project) || !project->Mother) continue;
        out.I32(project->Mother->ProInx);
        out.I32(project->ProInx);
    }
    out.I32(kEndOfBindings);
    out.I32(kEndOfBindings);

    // Tells the loader how many smoke records follow. They start at slot 0 and leave no project
    // out, so record i belongs to Pro[i].
    out.I32(PMax());
    for (Project* project : Pro) SaveSmokeEmitter(*project, out);
}

void LoadAllBindings(ByteReader& in) {
    while (true) {
        const int mother = in.I32(), child = in.I32();
        if (mother == kEndOfBindings) break;
        LoadBinding(mother, child);
    }
    // The bound is one above the size because a count may equal it: with 300 projects, 300 passes
    // and 301 does not.
    const int count = in.CheckIndex(in.I32(), Pro.size() + 1, "number of projects");
    for (int i = 0; i < count; ++i) LoadSmoke(*Pro[i], in);
}
