// Built-ins that make projects, find them and bind them to each other.
#include "base/fatal.h"
#include "base/text.h"
#include "script/builtins/handlers.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

#include <algorithm>

void ZOLGetProject(Result index, Text name, int /*mode*/) { index.Set(GetProject(name).ProInx); }

// Names may carry the number with or without a leading zero: "door" with 7 tries "door.7", then
// "door.07". A negative extension means that the name is already complete.
void ZOLGetProjectNr(Text name, int extension, Result index) {
    int found = FindWorldObject(extension < 0 ? name : Format("%s.%d", name, extension));
    if (found == kNoProject) found = FindWorldObject(Format("%s.0%d", name, extension));
    if (found == kNoProject) FatalError("ZOLGetProjectNr(%s.%d)", name, extension);
    index.Set(found);
}

void ZOLGetProjectExtNr(ProjectOrOwn project, Result number) {
    // The number is read from the object's name, so a project whose name has no extension, or one
    // that yields no number, ends in a fatal error.
    std::optional<std::string_view> extension = GetWorldObjectExtension(project->ProInx);
    if (!extension) FatalError("ZOLGetProjectExtNr() error");
    const std::optional<int> value = TakeInt(*extension);
    if (!value) FatalError("ZOLGetProjectExtNr() error, sscanf()");
    number.Set(*value);
}

void ZOLGetMyProjectInx(OwnProject own, Result index) { index.Set(own->ProInx); }

void ZOLGetDataIndex(Text name, Result dataindex) { dataindex.Set(FindDataIndex(name).value_or(kNoMesh)); }

void ZOLGetProDataIndex(Project& project, Result dataindex) { dataindex.Set(project.Dataindex); }

void ZOLFindWorldProject(Text name, Result index) {
    const std::optional<int> dataindex = FindDataIndex(name);
    const auto found = std::ranges::find_if(Pro, [&](const Project* project) {
        // For an unknown name dataindex is empty, and an empty optional equals no int, so nothing
        // matches and the script gets kNoProject. Bound, inactive and simulated projects are
        // passed over.
        return project->Dataindex == dataindex && project->IsActive() && !project->Mother &&
               !project->Flags.Has(kSimulated);
    });
    index.Set(found == Pro.end() ? kNoProject : (*found)->ProInx);
}

void ZOLReplaceProject(OwnProject own, Text name, Result index) {
    Project& successor = GetProject(name);
    PlaceAtProject(successor, own, {});
    ClearFlags(successor, kSimulated);
    // The caller is not freed on the spot, because its script is still running this very call;
    // FreeProject gets it through the event queue. The successor is already in place by then.
    AddTimedEvent(gPacketCounter, FreeProject, own);
    index.Set(successor.ProInx);
}

void ZOLGetMother(ProjectOrOwn project, Result index) {
    index.Set(project->Mother ? project->Mother->ProInx : kNoProject);
}

void ZOLAddChild(ProjectOrOwn mother, ProjectOrOwn child) {
    RequireInUse(mother);
    RequireInUse(child);
    // The child moves with its mother from now on and should not strike others itself.
    // ZOLRemoveChild does not give the flag back.
    ClearFlags(child, ProjectFlag::HitsOthers);
    BindChildToProject(mother, child);
}

void ZOLRemoveChild(ProjectOrOwn project) {
    // A project without a mother is left as it is, so a script may call this twice.
    if (project->Mother) RemoveChildFromProject(*project->Mother, project);
}
