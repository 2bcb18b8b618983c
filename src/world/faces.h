// Changing how a project's faces look.
#pragma once

#include "world/projects.h"

// Visits the faces of its nearest `levels` detail levels. The project gets its detail objects if it has none.
template <typename Visit>
void ForEachFace(Project& project, Visit&& visit, size_t levels = kDetailLevels) {
    GetObjects(project);
    for (const Object* object : std::span(project.Details).first(levels)) {
        if (!object) continue;
        for (Face* face : object->Faces) visit(*face);
    }
}
