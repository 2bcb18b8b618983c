// The table of all projects: handing them out by name, freeing them, and the list of the active ones.
#pragma once

#include "world/project.h"

#include <string_view>

// Only grows, and a record never moves. Entry 0 is the camera.
extern std::vector<Project*> Pro;
inline int PMax() { return static_cast<int>(Pro.size()); }
inline Project& Camera() { return *Pro[0]; }

// The newest active project; the others follow through ActiveNext.
extern Project* ActiveProjects;

// An active project of the type named before the first ".", bound to the script of the whole name.
Project& GetProject(std::string_view name);
// An active project without a mesh.
Project& GetProject();
// Frees its children and its shadow too. None, or an inactive project, is left alone.
void FreeProject(Project* project);
inline void FreeProject(Project& project) { FreeProject(&project); }

// Every change of a project's owner goes through here, so that an owner's projects are found without a walk of Pro.
void SetOwner(Project& project, Player* owner);
// Every project of Pro that the player owns loses its owner. The player's record need not exist any more.
void DisownProjects(const Player* owner);

// These three make an inactive project: bare, as a copy of the type's first project (else from the file), as a copy.
Project& MallocNewProject(int dataindex);
Project& NewProjectInstance(int dataindex);
Project& DuplicateProject(const Project& source);
void RestoreProject(Project* project);

// For loading a saved game: these two give projects other places in Pro. `table` holds every project once.
void ReorderProjects(std::vector<Project*> table);
void SwapProjectSlots(int first, int second);
// Makes ActiveProjects run from the highest index to the lowest.
void RebuildEnumeratedList();

// Gives the project its three detail objects if it has none.
void GetObjects(Project& project);
void ReleaseProjectObjects(Project& project);

// Due after every change of the flags, the birth tick, the shot kind or the collision object.
void UpdateProjectFlags(Project& project);
// Each of these three ends with UpdateProjectFlags.
void SetFlags(Project& project, ProjectFlags flags);
void ClearFlags(Project& project, ProjectFlags flags);
// The tick frees the project once this many ticks have passed from now.
void SetLifetime(Project& project, int ticks);

// A walk learns where the next project is only from the one before, so it would wait for each in turn. This fetches
// the heads of those that came some steps later the last time, and notes the same for the next walk.
class ListPrefetcher {
public:
    // Returns a project that is due soon and whose head should have arrived, if it knows one.
    const Project* Pass(Project& project) {
        __builtin_prefetch(project.Lookahead);
        const Project* halfway = Trail[(Steps + Trail.size() / 2) % Trail.size()];
        Project*& earliest = Trail[Steps++ % Trail.size()];
        if (earliest) earliest->Lookahead = &project;
        earliest = &project;
        return halfway ? halfway->Lookahead : nullptr;
    }

private:
    std::array<Project*, 16> Trail{};
    size_t Steps = 0;
};

// Asks the processor for the fields of a record from one to another, without waiting for them.
inline void Prefetch(const void* first, const void* last) {
    for (auto* byte = static_cast<const char*>(first); byte < last; byte += kCacheLine) __builtin_prefetch(byte);
    __builtin_prefetch(last);
}

// Visits the active projects, newest first. `visit` may free any of them; when it frees the next one, the walk starts
// again at the head, so that some are visited twice. `prefetch` is shown most of them a little earlier.
template <typename Visit, typename Prefetcher>
void ForEachActiveProject(Visit&& visit, Prefetcher&& prefetch) {
    ListPrefetcher heads;
    for (Project* project = ActiveProjects; project;) {
        if (const Project* soon = heads.Pass(*project)) prefetch(*soon);
        Project* next = project->ActiveNext;
        if (next == project) {
            next = ActiveProjects;
        } else {
            visit(*project);
        }
        project = next;
    }
}

template <typename Visit>
void ForEachActiveProject(Visit&& visit) {
    ForEachActiveProject(visit, [](const Project&) {});
}
