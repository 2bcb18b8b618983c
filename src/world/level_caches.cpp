/*
 * Writes and reads two files that spare a level work: how many projects and object sets of each
 * type it had, and which land face lay under each project. The first lets the missing ones be made
 * up front, the second gives projects their LandFace without a search. Each loader checks what it
 * has read before it changes the world. The readers note damage and read on, so the test for it
 * comes at the end; a damaged file is deleted and the level goes on without it.
 */
#include "world/level_caches.h"

#include "base/fatal.h"
#include "host/files.h"
#include "world/data_files.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/memory.h"
#include "world/object_database.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kProjectListVersion = 11;
constexpr int kMaxOfOneType = 16384;
constexpr int kMaxProjects = UINT16_MAX; // a saved game can number no more
// One byte for the length, a name of no letters with its closing zero, the number of projects and
// the number of object sets: 1 + 1 + 4 + 4. The flag is not counted, as a type without projects
// has none.
constexpr size_t kLeastTypeRecordBytes = 10;

struct TypeUse {
    int Dataindex = 0;
    int Projects = 0;
    int ObjectSets = 0;
    bool PlainScriptNotFound = false;
};

struct ProjectList {
    std::vector<TypeUse> Types;
    int PMax = 0, OMax = 0;
};

// By dataindex, for the first `nTypes` types.
std::vector<TypeUse> CountTypes(int nTypes) {
    std::vector<TypeUse> types(nTypes);
    for (int i = 0; i < nTypes; ++i) types[i].Dataindex = i;
    for (const Project* project : Pro) {
        if (project->Dataindex == kNoMesh) continue;
        // The index is not checked here, so nTypes must be above the Dataindex of every project.
        // SaveProjectList derives it from the projects alone, which is why the objects below do
        // get a check.
        ++types[project->Dataindex].Projects;
        // The file has one flag for each type, so the last project of a type decides for all of
        // them.
        types[project->Dataindex].PlainScriptNotFound = project->PlainScriptNotFound;
    }
    for (const Object* object : Obj) {
        if (object->Instance != 0 || object->Dataindex == kNoMesh) continue;
        if (object->Dataindex >= nTypes) FatalError("SaveProjectList(): found an object with a corrupt dataindex");
        ++types[object->Dataindex].ObjectSets;
    }
    return types;
}

void WriteTypeRecord(ByteWriter& out, const TypeUse& type) {
    if (type.Projects > kMaxOfOneType) FatalError("save AllocateNumOf = %d", type.Projects);
    const std::string_view name = GetDataIndexName(type.Dataindex);
    // The length includes the closing zero: a name of four letters is stored as 5, followed by
    // five bytes.
    out.U8(static_cast<uint8_t>(name.size() + 1));
    out.Text(name, name.size() + 1);
    out.I32(type.Projects);
    if (type.Projects == 0) return;
    std::printf("DataInx(%s): number of projects:%d\n", name.data(), type.Projects);
    out.I32(type.PlainScriptNotFound);
}

TypeUse ReadTypeRecord(ByteReader& in) {
    const auto dataindex = FindDataIndex(in.Text(in.U8()));
    in.Require(dataindex.has_value(), "a type that objects.dat does not have");
    // The 0 only keeps the index usable until ReadProjectList sees the damage and drops the list.
    // The limit itself is not allowed, hence the + 1: 16384, the most that WriteTypeRecord lets
    // through, is still accepted.
    TypeUse type{.Dataindex = dataindex.value_or(0), .Projects = in.CheckIndex(in.I32(), kMaxOfOneType + 1, "count")};
    if (type.Projects > 0) type.PlainScriptNotFound = in.CheckIndex(in.I32(), 2, "PlainScriptNotFound");
    return type;
}

// None when the file is damaged or is for another objects.dat.
std::optional<ProjectList> ReadProjectList(ByteReader& in) {
    ProjectList list;
    list.Types.resize(in.Count(kLeastTypeRecordBytes));
    for (TypeUse& type : list.Types) type = ReadTypeRecord(in);
    // In 64 bits, because the sums run over as many types as the file lists, with up to 16384
    // projects in each.
    int64_t projects = 0, objects = 0;
    for (TypeUse& type : list.Types) {
        // The object counts stand behind all the type records, in the same order, so they take a
        // second pass. A type without projects may only have 0.
        type.ObjectSets = in.CheckIndex(in.I32(), type.Projects > 0 ? kMaxOfOneType + 1 : 1, "count");
        projects += type.Projects;
        objects += type.ObjectSets * kDetailLevels;
    }
    list.PMax = in.I32();
    list.OMax = in.I32();
    // The totals must fit the table sizes saved with them: 301 projects with a PMax of 300 are
    // refused. A negative PMax or OMax fails here too, as the sums start from 0.
    if (in.Damaged() || projects > std::min(list.PMax, kMaxProjects) || objects > list.OMax) return std::nullopt;
    return list;
}

void PrintObjectSets(int dataindex, int count) {
    if (count > 0) std::printf("DataInx(%s): number of objects:%d\n", GetDataIndexName(dataindex), count);
}

void MakeMissingProjects(std::span<const TypeUse> wanted) {
    std::printf("Project List numInx=%zu:\n", wanted.size());
    const std::vector<TypeUse> present = CountTypes(OpenObjectsDat());
    for (const TypeUse& type : wanted) {
        // If 12 are wanted and 9 exist, 3 are made. A type that already has more than the list
        // asks for gives a negative number and is left alone.
        const int missing = type.Projects - present[type.Dataindex].Projects;
        if (missing <= 0) continue;
        std::printf("DataInx(%s) number of projects:%d PlainScriptNotFound=%d\n", GetDataIndexName(type.Dataindex),
                    missing, type.PlainScriptNotFound);
        for (int i = 0; i < missing && !IsChunkMemoryHalfGone(); ++i) {
            NewProjectInstance(type.Dataindex).PlainScriptNotFound = type.PlainScriptNotFound;
        }
    }
}

void MakeMissingObjects(std::span<const TypeUse> wanted) {
    std::printf("Object List numInx=%zu:\n", wanted.size());
    // Counted anew, after MakeMissingProjects has run, so that object sets which came with the new
    // projects are not made a second time.
    const std::vector<TypeUse> present = CountTypes(OpenObjectsDat());
    for (const TypeUse& type : wanted) {
        PumpMessages();
        const int missing = type.ObjectSets - present[type.Dataindex].ObjectSets;
        PrintObjectSets(type.Dataindex, missing);
        for (int i = 0; i < missing && !IsChunkMemoryHalfGone(); ++i) makeobjects(type.Dataindex);
    }
}

bool HasCachedFace(const Project& project) {
    // A child's position is an offset from its mother, so it does not tell which face the child is
    // over.
    const int index = project.ProInx;
    return project.IsActive() && !project.Mother && index != gLandScape && index != gLandView && index != gSea;
}

struct FaceEntry {
    Project* Owner;
    Face* Under;
};

// Up to the first project that does not exist yet. None when the file is damaged or is for another world.
std::optional<std::vector<FaceEntry>> ReadFaceEntries(ByteReader& in) {
    std::vector<FaceEntry> entries;
    while (!in.AtEnd() && !in.Damaged()) {
        // In the order in which SaveFace_Cache writes them.
        const int proInx = in.I32(), faceNumber = in.I32(), dataindex = in.I32();
        // The entries were saved in the order of Pro, so those that follow belong to projects that
        // do not exist yet either.
        if (proInx >= PMax()) break;
        Face* face = LandFaceByNumber(faceNumber);
        // One entry that does not fit condemns the whole file. A different dataindex means that
        // the number now belongs to another type of project. A water face cannot be right, because
        // the search for a LandFace does not start from water.
        if (proInx < 0 || Pro[proInx]->Dataindex != dataindex || !face || IsWaterFace(*face)) return std::nullopt;
        entries.push_back({Pro[proInx], face});
    }
    return in.Damaged() ? std::nullopt : std::optional(entries);
}

} // namespace

void SaveProjectList(std::string_view path) {
    std::printf("SaveProjectList %s\n", std::string(path).c_str());
    int nTypes = 0;
    for (const Project* project : Pro) nTypes = std::max(nTypes, project->Dataindex + 1);
    const std::vector<TypeUse> types = CountTypes(nTypes);
    std::printf("Project List numInx=%d:\n", nTypes);

    ByteWriter out;
    out.I32(kProjectListVersion);
    out.I32(nTypes);
    for (const TypeUse& type : types) WriteTypeRecord(out, type);
    std::printf("\n\nSave all allocated objects!\n\n");
    for (const TypeUse& type : types) {
        PrintObjectSets(type.Dataindex, type.ObjectSets);
        out.I32(type.ObjectSets);
    }
    out.I32(PMax());
    out.I32(OMax());
    if (WriteDataFile(path, out.Data())) std::printf("SaveProjectList() finished. PMax=%d OMax=%d\n", PMax(), OMax());
}

void LoadProjectList(std::string_view path) {
    std::printf("LoadProjectList()\n");
    const auto file = OpenDataFile(path);
    if (!file) return;
    ByteReader in(*file, path, OnDamage::Note);
    // A file of another version is left in place, unlike a damaged one.
    if (in.I32() != kProjectListVersion) {
        std::printf("Wrong Projectlist cache version!\n");
        return;
    }
    const auto list = ReadProjectList(in);
    if (!list) {
        std::printf("LoadProjectList() Remove file: %s\n", in.Name().c_str());
        host::RemoveFile(path);
        return;
    }
    MakeMissingProjects(list->Types);
    MakeMissingObjects(list->Types);
    if (IsChunkMemoryHalfGone()) host::RemoveFile(path); // it asks for more than a level can use
    std::printf("LoadProjectList() finished tmpPMax=%d PMax=%d tmpOMax=%d OMax=%d\n", list->PMax, PMax(), list->OMax,
                OMax());
}

void SaveFace_Cache(std::string_view path) {
    const std::string name(path);
    std::printf("SaveFace_Cache(%s)\n", name.c_str());
    ByteWriter out;
    // The number of projects, not of the entries that follow, since projects without a face are
    // left out. LoadFace_Cache returns it.
    out.I32(PMax());
    for (Project* project : Pro) {
        if (!HasCachedFace(*project)) continue;
        const bool needsFace = !project->LandFace && project->Flags.Has(ProjectFlag::HitsOthers);
        // Such a part is looked up even if it has a face, so that the file gets the one under its
        // present position. The search may also put a project back at the land's border, and so
        // change its position during a save.
        const bool isActorPart = project->Owner && !project->CollisionObject->Vertices.empty();
        if (needsFace || isActorPart) GetLandFace(*project, project->Position.R);
        if (!project->LandFace) continue;
        out.I32(project->ProInx);
        out.I32(LandFaceNumber(project->LandFace));
        out.I32(project->Dataindex);
    }
    if (!WriteDataFile(path, out.Data())) FatalError("SaveFace_Cache(%s) can't write file", name.c_str());
}

int LoadFace_Cache(std::string_view path) {
    if (gLandScape == kNoProject) FatalError("LoadFace_Cache() gLandScape == NO_VALUE");
    if (!LandMesh()) FatalError("LoadFace_cache bad landscape, gLandScape=%d", gLandScape);
    const auto file = OpenDataFile(path);
    if (!file) return 0;
    ByteReader in(*file, path, OnDamage::Note);
    const int count = in.I32();
    const auto entries = ReadFaceEntries(in);
    if (!entries) {
        std::printf("LoadFace_Cache() Remove file: %s\n", in.Name().c_str());
        host::RemoveFile(path);
        return 0;
    }
    // What stands elsewhere this time finds its own face, as it would without the cache.
    for (const auto [project, face] : *entries) {
        // The next GetLandFace starts its walk from this face, and ends there at once if the point
        // is still inside it.
        if (project->IsActive() && VertexInsideFaceRXZ(face, project->Position.R)) project->LandFace = face;
    }
    return count;
}
