// The names under which a level's projects were placed: a type name, and often a "." and an extension.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>

struct WorldObject {
    std::string Name;
    int ProInx = 0;
};

void AddProjectIndex(std::string_view name, int proInx);
void FreeWorldObjects();

// The index in Pro of the newest object of that name, or kNoProject.
int FindWorldObject(std::string_view name);
const WorldObject* GetWorldObjectNode(int proInx);
// What follows the first "." of its name.
std::optional<std::string_view> GetWorldObjectExtension(int proInx);

// Between an index in Pro and a place in the list, counted from the newest. What is not there is fatal.
int FindProjectOrder(int proInx);
int FindOrderProjecIndex(int order);

// The number of the first actor type whose name starts with the object's type name, or -1.
int GetVehicleTypeOfName(const WorldObject& object);
// A vehicle for each placeholder: an object without vertices that is named after an actor type.
void CreateWorldVehicles();

// Loading reverses the list.
void SaveWorldObjectIndex(ByteWriter& out);
void LoadWorldObjectIndex(ByteReader& in);
