#include "game/flow/saves/records.h"

#include "script/machine/instances.h"

namespace {

constexpr size_t kRecordHead = 4;
constexpr size_t kRecordTail = 12;
constexpr size_t kXyzBytes = 12;

} // namespace

void WriteVectorRecord(ByteWriter& out, Vec3 first, Vec3 second) {
    out.Zeros(kRecordHead);
    out.Xyz(first);
    out.Xyz(second);
    out.Zeros(kRecordTail);
}

void ReadVectorRecord(ByteReader& in, Vec3& first, Vec3& second) {
    in.Skip(kRecordHead);
    first = in.FiniteXyz();
    second = in.FiniteXyz();
    in.Skip(kRecordTail);
}

Vec3 ReadVectorRecord(ByteReader& in) {
    in.Skip(kRecordHead);
    const Vec3 first = in.FiniteXyz();
    in.Skip(kXyzBytes + kRecordTail);
    return first;
}

void WritePose(ByteWriter& out, const Project& project) {
    for (const Vector& vector : {project.Dof, project.Up, project.Right, project.Position}) {
        WriteVectorRecord(out, vector.R);
    }
}

void ReadPose(ByteReader& in, Project& project) {
    for (Vector* vector : {&project.Dof, &project.Up, &project.Right, &project.Position}) {
        vector->R = ReadVectorRecord(in);
    }
    project.BoxValid = false;
}

ProjectFlags ReadProjectFlags(ByteReader& in) { return ProjectFlags::FromRaw(in.U32()) | ProjectFlag::Active; }

void RestoreScriptState(Project& project, ByteReader& in) {
    if (ByteReader(in).I32() == 0) UnbindScript(project);
    LoadScriptState(project, in);
}
