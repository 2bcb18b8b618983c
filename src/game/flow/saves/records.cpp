/*
 * Writes and reads the pieces of a project's record that its pose, flags and script take up.
 */
#include "game/flow/saves/records.h"

#include "script/machine/instances.h"

void WritePose(ByteWriter& out, const Project& project) {
    for (const Vector& vector : {project.Dof, project.Up, project.Right, project.Position}) {
        WriteVectorRecord(out, vector.R);
    }
}

void ReadPose(ByteReader& in, Project& project) {
    for (Vector* vector : {&project.Dof, &project.Up, &project.Right, &project.Position}) {
        vector->R = ReadVectorRecord(in);
    }
    // A box worked out from the old pose no longer fits.
    project.BoxValid = false;
}

ProjectFlags ReadProjectFlags(ByteReader& in) { return ProjectFlags::FromRaw(in.U32()) | ProjectFlag::Active; }

void RestoreScriptState(Project& project, ByteReader& in) {
    // Peeks through a copy of the reader, so that LoadScriptState still finds the number.
    if (ByteReader(in).I32() == 0) UnbindScript(project);
    LoadScriptState(project, in);
}
