// What the sections of a saved game have in common.
#pragma once

#include "world/project.h"
#include "world/vector_record.h"

// Dof, Up, Right and the position. What they were in camera space is left out: every frame works that out anew.
void WritePose(ByteWriter& out, const Project& project);
void ReadPose(ByteReader& in, Project& project);

// A project that is loaded is active, whatever the file says.
ProjectFlags ReadProjectFlags(ByteReader& in);
// Also takes from the project a script that it had shed when it was saved.
void RestoreScriptState(Project& project, ByteReader& in);
