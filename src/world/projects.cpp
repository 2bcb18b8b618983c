#include "world/projects.h"

#include "base/text.h"
#include "host/large_pages.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/memory.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>

std::vector<Project*> Pro;
Project* ActiveProjects;

namespace {

constexpr size_t kFirstChildCapacity = 4;

// Projects own heap memory and last as long as the process, so they have pages of their own and no chunk memory.
Project& NewProjectRecord() {
    // With an even number of lines between them, the first lines of all projects would crowd into a part of the cache.
    constexpr size_t kStride = (sizeof(Project) / kCacheLine | 1) * kCacheLine;
    static std::span<std::byte> rest;
    if (rest.size() < kStride) {
        void* page = host::AllocateLargePages(host::kLargePageSize);
        if (!page) FatalError("Could not allocate memory for Project");
        rest = {static_cast<std::byte*>(page), host::kLargePageSize};
    }
    return *new (std::exchange(rest, rest.subspan(kStride)).data()) Project;
}

// The indices of one type into Pro or Obj, in rising order, with a mark for each that may be free: every free one,
// and some that have been taken since. A search unmarks those that it finds taken, and freeing marks them again, so
// that the searches pass over what stays in use without looking at it.
struct TypeIndex {
    static constexpr size_t kMarksPerWord = 64;

    std::vector<int> Indices;
    std::vector<uint64_t> Marks; // bit n for Indices[n]

    void Add(int index) {
        Indices.push_back(index);
        Mark(Indices.size() - 1);
    }
    void MarkIndex(int index) {
        const auto found = std::ranges::lower_bound(Indices, index);
        if (found != Indices.end() && *found == index) Mark(found - Indices.begin());
    }
    void MarkAll() { Marks.assign(Indices.size() / kMarksPerWord + 1, ~uint64_t{0}); }

    // The first marked index in positions [from, to) that `isFree` accepts, unmarked since it is taken next.
    template <typename IsFree>
    std::optional<int> Take(size_t from, size_t to, IsFree isFree) {
        for (size_t word = from / kMarksPerWord; word * kMarksPerWord < to; ++word) {
            uint64_t& bits = Marks[word];
            const uint64_t wanted = Between(from, to, word);
            for (uint64_t candidates = bits & wanted; candidates; candidates &= candidates - 1) {
                const int bit = std::countr_zero(candidates);
                bits &= ~(uint64_t{1} << bit);
                if (const int index = Indices[word * kMarksPerWord + bit]; isFree(index)) return index;
            }
        }
        return std::nullopt;
    }

private:
    void Mark(size_t position) {
        if (position / kMarksPerWord >= Marks.size()) Marks.resize(position / kMarksPerWord + 1);
        Marks[position / kMarksPerWord] |= uint64_t{1} << (position % kMarksPerWord);
    }
    // The bits of the word whose positions lie in [from, to).
    static uint64_t Between(size_t from, size_t to, size_t word) {
        const size_t start = word * kMarksPerWord;
        const size_t first = std::max(from, start) - start, last = std::min(to, start + kMarksPerWord) - start;
        const uint64_t upToLast = last == kMarksPerWord ? ~uint64_t{0} : (uint64_t{1} << last) - 1;
        return upToLast & ~((uint64_t{1} << first) - 1);
    }
};

// By type, so that a search need not walk the whole table.
class IndexByType {
public:
    TypeIndex& operator[](int dataindex) {
        const size_t slot = dataindex - kNoMesh;
        if (slot >= Lists.size()) Lists.resize(slot + 1);
        return Lists[slot];
    }

private:
    std::vector<TypeIndex> Lists;
};

IndexByType ProjectsByType;
IndexByType LargeObjectsByType;
int IndexedObjects;

// For each owner, the projects that were given to it: all those that it owns and some that it no longer does. The
// player is never looked at, only its address; a record that goes without DisownProjects leaves a list for nothing.
// Only ever looked up, never walked.
struct OwnedProjects {
    std::vector<Project*> Candidates;
    size_t SiftAt = 16; // keeps the list within twice what the owner holds
};
std::unordered_map<const Player*, OwnedProjects> ProjectsOfOwner;

// Leaves each project that the owner still holds once, by index.
void Sift(const Player* owner, OwnedProjects& owned) {
    std::vector<Project*>& list = owned.Candidates;
    std::erase_if(list, [=](const Project* project) { return project->Owner != owner; });
    std::ranges::sort(list, {}, &Project::ProInx);
    list.erase(std::ranges::unique(list).begin(), list.end());
    owned.SiftAt = std::max<size_t>(16, 2 * list.size());
}

// Searches start where the last one ended, which is where free records tend to be.
int ProjectCursor;
int ObjectCursor;

// The first index that `isFree` accepts from the cursor on, and then from the start.
template <typename IsFree>
std::optional<int> FindFrom(TypeIndex& type, int cursor, IsFree isFree) {
    const size_t start = std::ranges::lower_bound(type.Indices, cursor) - type.Indices.begin();
    if (const auto found = type.Take(start, type.Indices.size(), isFree)) return found;
    return type.Take(0, start, isFree);
}

void UnlinkActiveProject(Project& project) {
    if (project.ActiveNext == &project) return;
    (project.ActivePrevious ? project.ActivePrevious->ActiveNext : ActiveProjects) = project.ActiveNext;
    if (project.ActiveNext) project.ActiveNext->ActivePrevious = project.ActivePrevious;
    project.ActiveNext = project.ActivePrevious = &project;
    // Restored flags can take a project out of use without a RestoreProject.
    if (!project.IsActive()) ProjectsByType[project.Dataindex].MarkIndex(project.ProInx);
}

void UpdateActiveList(Project& project) {
    if (!project.IsActive()) return UnlinkActiveProject(project);
    if (project.ActiveNext != &project) return;
    project.ActiveNext = ActiveProjects;
    project.ActivePrevious = nullptr;
    if (ActiveProjects) ActiveProjects->ActivePrevious = &project;
    ActiveProjects = &project;
}

Project& HandOut(int dataindex) {
    const auto idle = FindFrom(ProjectsByType[dataindex], ProjectCursor, [](int i) { return !Pro[i]->IsActive(); });
    Project& project = idle ? *Pro[*idle] : NewProjectInstance(dataindex);
    if (ActiveProjects && project.ProInx == 0) FatalError("GetProject(CAMERA) when other projects exists");
    ProjectCursor = project.ProInx;
    SetFlags(project, ProjectFlag::Active);
    return project;
}

Object& FindFreeObjects(int dataindex) {
    for (; IndexedObjects < OMax(); ++IndexedObjects) {
        const Object& object = *Obj[IndexedObjects];
        if (object.Instance == 0) LargeObjectsByType[object.Dataindex].Add(IndexedObjects);
    }
    const auto idle = FindFrom(LargeObjectsByType[dataindex], ObjectCursor, [](int i) { return !Obj[i]->Owner; });
    ObjectCursor = idle.value_or(0);
    return idle ? *Obj[*idle] : makeobjects(dataindex);
}

} // namespace

Project& MallocNewProject(int dataindex) {
    Project& project = NewProjectRecord();
    project.ProInx = PMax();
    project.Dataindex = dataindex;
    AllocateOrDie("MallocNewProject() out of mem", [&] { project.Children.reserve(kFirstChildCapacity); });
    AllocateOrDie("Could not allocate memory for ProjectPointer", [&] {
        Pro.push_back(&project);
        ProjectsByType[dataindex].Add(project.ProInx);
    });
    return project;
}

Project& NewProjectInstance(int dataindex) {
    const std::vector<int>& known = ProjectsByType[dataindex].Indices;
    return known.empty() ? LoadProjectByDataIndex(dataindex) : DuplicateProject(*Pro[known.front()]);
}

Project& DuplicateProject(const Project& source) {
    Project& copy = MallocNewProject(source.Dataindex);
    copy.Radius = copy.BaseRadius = source.BaseRadius;
    copy.PreLitInt = NewChunkArray<Rgb>(source.PreLitInt.size(), "DuplicateProject() error");
    copy.nTotalVertices = source.nTotalVertices;
    copy.PlainScriptNotFound = source.PlainScriptNotFound;

    const Object* collision = source.CollisionObject;
    const int vertexBase = VMax();
    // A first-person weapon lends its detail object for this, whose vertex numbers may have gaps.
    if (collision && !collision->Vertices.empty()) MallocVertices(collision->Vertices.back()->Index + 1);
    copy.CollisionObject = &DuplicateObject(vertexBase, collision);
    copy.CollisionObject->Instance = kCollisionInstance;
    copy.CollisionObject->Owner = &copy;
    return copy;
}

void RestoreProject(Project* project) {
    if (!project) FatalError("NULL in RestoreProject()");
    static_cast<ProjectState&>(*project) = {};
    project->Radius = project->BaseRadius;
    project->Children.clear();
    project->Animations.clear();
    std::ranges::fill(project->PreLitInt, Rgb{});
    UnlinkActiveProject(*project);
    ProjectsByType[project->Dataindex].MarkIndex(project->ProInx);
}

Project& GetProject(std::string_view name) {
    PumpMessages();
    Project& project = HandOut(GetDataIndex(BeforeDot(name)));
    BindScript(project, name);
    if (project.PreLitInt.empty() && project.nTotalVertices != 0) FatalError("pelk");
    return project;
}

Project& GetProject() {
    PumpMessages();
    return HandOut(kNoMesh);
}

void FreeProject(Project* project) {
    if (!project || !project->IsActive()) return;
    if (project->Flags.Has(ProjectFlag::WorldItem) && !project->Owner) QueueWorldItemRebirth(*project);
    DeleteAllPtrEvents(project);
    FreeProject(project->Shadow);
    if (project->Shadowed) project->Shadowed->Shadow = nullptr;
    if (project->Script) UnbindScript(*project);
    if (project->Mother) RemoveChildFromProject(*project->Mother, *project);
    while (!project->Children.empty()) {
        Project& child = *project->Children.front();
        // Freeing passes over an inactive child, which would then stay for ever.
        child.IsActive() ? FreeProject(child) : RemoveChildFromProject(*project, child);
    }
    if (project->Extension) project->Extension->Release(*project);
    ReleaseProjectObjects(*project);
    RestoreProject(project);
    StopProjectSounds(*project);
    UpdateProjectFlags(*project);
}

void SetOwner(Project& project, Player* owner) {
    if (project.Owner == owner) return;
    project.Owner = owner;
    if (!owner) return;
    AllocateOrDie("out of mem", [&] {
        OwnedProjects& owned = ProjectsOfOwner[owner];
        owned.Candidates.push_back(&project);
        if (owned.Candidates.size() >= owned.SiftAt) Sift(owner, owned);
    });
}

void DisownProjects(const Player* owner) {
    const auto found = ProjectsOfOwner.find(owner);
    if (found == ProjectsOfOwner.end()) return;
    for (Project* project : found->second.Candidates) {
        if (project->Owner == owner) project->Owner = nullptr;
    }
    ProjectsOfOwner.erase(found);
}

void ReorderProjects(std::vector<Project*> table) {
    Pro = std::move(table);
    ProjectsByType = {};
    for (int index = 0; index < PMax(); ++index) {
        Pro[index]->ProInx = index;
        ProjectsByType[Pro[index]->Dataindex].Add(index);
    }
}

void SwapProjectSlots(int first, int second) {
    std::swap(Pro[first], Pro[second]);
    for (const int slot : {first, second}) {
        Project& project = *Pro[slot];
        TypeIndex& sameType = ProjectsByType[project.Dataindex];
        std::vector<int>& indices = sameType.Indices;
        indices.erase(std::ranges::lower_bound(indices, project.ProInx));
        indices.insert(std::ranges::lower_bound(indices, slot), slot);
        sameType.MarkAll(); // the marks no longer match their places
        project.ProInx = slot;
    }
}

void RebuildEnumeratedList() {
    ActiveProjects = nullptr;
    for (Project* project : Pro) {
        project->ActiveNext = project->ActivePrevious = project;
        UpdateActiveList(*project);
    }
}

void GetObjects(Project& project) {
    if (project.Large() || project.Dataindex == kNoMesh) return;
    if (project.DisplayedObject) FatalError("not null");
    const int first = FindFreeObjects(project.Dataindex).ObjInx;
    for (int level = 0; level < kDetailLevels; ++level) {
        project.Details[level] = Obj[first + level];
        project.Details[level]->Owner = &project;
    }
}

void ReleaseProjectObjects(Project& project) {
    if (project.Flags.Has(ProjectFlag::KeepsObjects)) return;
    for (Object* object : project.Details) {
        if (object) object->Owner = nullptr;
    }
    if (const Object* first = project.Details[0]) LargeObjectsByType[first->Dataindex].MarkIndex(first->ObjInx);
    project.Details = {};
    project.DisplayedObject = nullptr;
}

void UpdateProjectFlags(Project& project) {
    const ProjectFlags flags = project.Flags;
    const bool takesPart = flags.Has(kCollides) && project.IsActive() &&
                           !(project.CollisionObject && project.CollisionObject->Vertices.empty());
    Flags<CollisionBit> bits;
    bits.Assign(CollisionBit::Mortal, project.BirthTick != kImmortal);
    bits.Assign(CollisionBit::Passive, !flags.HasAll(ProjectFlag::HitsOthers | ProjectFlag::Moving));
    bits.Assign(CollisionBit::Unhittable, !flags.Has(ProjectFlag::CanBeHit));
    bits.Assign(CollisionBit::Simulated, flags.Has(kSimulated));
    bits.Assign(CollisionBit::Excluded, !takesPart);
    bits.Assign(CollisionBit::Projectile, project.ShotKind.Has(ShotBit::Projectile));
    project.CollisionClass = bits;
    UpdateActiveList(project);
}

void SetFlags(Project& project, ProjectFlags flags) {
    project.Flags.Set(flags);
    UpdateProjectFlags(project);
}

void ClearFlags(Project& project, ProjectFlags flags) {
    project.Flags.Clear(flags);
    UpdateProjectFlags(project);
}

void SetLifetime(Project& project, int ticks) {
    project.BirthTick = gPacketCounter;
    project.Lifetime = ticks;
    UpdateProjectFlags(project);
}
