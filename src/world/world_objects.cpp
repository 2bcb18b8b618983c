/*
 * Keeps one list of object names with their indices in Pro, new entries in front. Lookups run from
 * the front, so a newer object hides an older one of the same name or index. The same list yields
 * the vehicles to create and is what gets saved, in records of 4 + 13 bytes that saving and
 * loading must agree on.
 */
#include "world/world_objects.h"

#include "base/fatal.h"
#include "base/text.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

constexpr size_t kSavedNameField = 13;

// The newest first.
std::deque<WorldObject> WorldObjects;

auto FindByProject(int proInx) { return std::ranges::find(WorldObjects, proInx, &WorldObject::ProInx); }

} // namespace

void AddProjectIndex(std::string_view name, int proInx) {
    AllocateOrDie("out of mem 1", [&] { WorldObjects.push_front({std::string(name), proInx}); });
    // Prints the stored copy, since a string_view need not end in the zero that %s requires.
    std::printf("AddProjectIndex(%s, Pro[%d])\n", WorldObjects.front().Name.c_str(), proInx);
}

void FreeWorldObjects() {
    std::printf("FreeWorldObjects()\n");
    WorldObjects.clear();
}

int FindWorldObject(std::string_view name) {
    for (const WorldObject& object : WorldObjects) {
        if (EqualsNoCase(object.Name, name)) return object.ProInx;
    }
    return kNoProject;
}

// The node stays valid while names are added, as push_front moves no element of a deque, but
// FreeWorldObjects ends it.
const WorldObject* GetWorldObjectNode(int proInx) {
    const auto found = FindByProject(proInx);
    return found == WorldObjects.end() ? nullptr : &*found;
}

// The result points into the stored name. "a.b.c" gives "b.c", and "a." gives an empty text, not
// nullopt.
std::optional<std::string_view> GetWorldObjectExtension(int proInx) {
    const WorldObject* object = GetWorldObjectNode(proInx);
    const size_t dot = object ? object->Name.find('.') : std::string::npos;
    if (dot == std::string::npos) return std::nullopt;
    return std::string_view(object->Name).substr(dot + 1);
}

// An order holds only until the next AddProjectIndex, which moves each object one place back.
int FindProjectOrder(int proInx) {
    const auto found = FindByProject(proInx);
    if (found == WorldObjects.end()) FatalError("FindProjectOrder(%d) not found", proInx);
    return static_cast<int>(found - WorldObjects.begin());
}

int FindOrderProjecIndex(int order) {
    if (order < 0 || order >= std::ssize(WorldObjects)) FatalError("FindOrderProjecIndex() not found");
    return WorldObjects[order].ProInx;
}

int GetVehicleTypeOfName(const WorldObject& object) { return FindActorTypeByPrefix(BeforeDot(object.Name)); }

void CreateWorldVehicles() {
    // A copy, since a new vehicle's script may add to the list.
    for (const WorldObject& object : std::deque(WorldObjects)) {
        const Project& placeholder = *Pro[object.ProInx];
        const int type = placeholder.nTotalVertices == 0 ? GetVehicleTypeOfName(object) : -1;
        if (type >= 0) NewWorldVehicle(type, placeholder.LandFace, placeholder.Position.R);
    }
}

void SaveWorldObjectIndex(ByteWriter& out) {
    out.U32(static_cast<uint32_t>(WorldObjects.size()));
    for (const WorldObject& object : WorldObjects) {
        out.I32(object.ProInx);
        // A name that fills the field has no zero after it.
        const std::string_view name = std::string_view(object.Name).substr(0, kSavedNameField);
        out.Append(AsBytes(name));
        out.Zeros(kSavedNameField - name.size());
    }
}

// Saved as C, B, A, the list comes back as A, B, C, because each record read is put in front of
// the one before.
void LoadWorldObjectIndex(ByteReader& in) {
    FreeWorldObjects();
    for (int count = in.Count(sizeof(int32_t) + kSavedNameField); count > 0; --count) {
        // Read in a statement of its own: the index precedes the name in the record, and the order
        // in which a call's arguments are evaluated is not fixed.
        const int proInx = in.CheckIndex(in.I32(), Pro.size(), "world object");
        AddProjectIndex(in.Text(kSavedNameField), proInx);
    }
}
