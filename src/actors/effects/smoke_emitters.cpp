// Projects that keep puffing: chimneys, muzzles, smouldering debris. And their place in a saved game.

#include "actors/effects/effect.h"
#include "actors/effects/fire.h"
#include "actors/effects/smoke_record.h"
#include "world/hierarchy.h"
#include "world/upcalls.h"

namespace {

// A project without an owner stops smoking once it is shown at its last level of detail. One with
// an owner smokes at any level, as long as something is displayed.
bool IsWorthSmoking(const Project& emitter) {
    const Object* shown = emitter.DisplayedObject;
    return shown && (emitter.Owner || shown != emitter.Details.back());
}

// ReadRecord walks the same layout by fixed skips, so a change to the order or width of a field
// here must be made there too. The zeros keep the unused places filled.
void WriteRecord(ByteWriter& out, const SmokeRecord& record) {
    out.Zeros(4);
    out.U16(record.Uses);
    out.Zeros(2);
    out.Xyz(record.Offset);
    out.U8(record.Interval);
    out.U8(record.RandomExtra);
    out.U8(record.PuffLifetime);
    out.Zeros(1);
    out.F32(record.Size);
    out.F32(record.Alpha);
    out.F32(record.Growth);
    out.I32(record.EndTick);
    out.I32(record.LastEmission);
    out.U8(record.Type.Raw());
    out.Zeros(7);
}

// Only what an emitter is rebuilt from.
SmokeEmitter ReadRecord(ByteReader& in, int& endTick) {
    SmokeEmitter emitter;
    // Passes over the use count: AttachSmokeEmitter takes a fresh record and counts its holders
    // anew.
    in.Skip(8);
    emitter.Offset = in.FiniteXyz();
    emitter.Interval = in.U8();
    emitter.RandomExtra = in.U8();
    in.Skip(2);
    emitter.Size = in.FiniteF32();
    emitter.Alpha = in.FiniteF32();
    in.Skip(4);
    endTick = in.I32();
    in.Skip(12);
    return emitter;
}

} // namespace

void AttachSmokeEmitter(Project& project, const SmokeEmitter& emitter) {
    // An emitter that already exists is changed in place and keeps its tick callback. If the
    // extension is of another kind, SmokeRecordOf finds nothing and the call has no effect.
    if (!project.Extension) {
        HoldSmokeRecord(project, GetSmoke());
        if (emitter.Install) project.TickCallback = SmokeEmitterTick;
    }
    SmokeRecord* record = SmokeRecordOf(project);
    if (!record) return;
    record->Offset = emitter.Offset;
    record->Alpha = emitter.Alpha;
    record->Size = emitter.Size;
    record->Interval = static_cast<uint8_t>(emitter.Interval);
    record->RandomExtra = static_cast<uint8_t>(emitter.RandomExtra);
    record->PuffLifetime = 36;
    record->Growth = 1.04f;
    record->EndTick = emitter.Duration != 0 ? gPacketCounter + emitter.Duration : 0;
    // Puts the last puff far in the past, so the tick below can puff at once. Without Install the
    // old rhythm goes on.
    if (emitter.Install) record->LastEmission = 0;
    project.EffectFlags.Set(EffectFlag::SmokeEmitter);
    SmokeEmitterTick(project);
}

void SmokeEmitterTick(Project& project) {
    SmokeRecord* record = SmokeRecordOf(project);
    if (!record) return;
    const int now = gPacketCounter;
    if (!IsWorthSmoking(project)) {
        // Keeps the clock running along, so that the wait starts afresh when the project is worth
        // smoking again.
        record->LastEmission = now;
        return;
    }
    if (IsFarFromCamera(WorldPositionOf(project))) return;
    // The end tick itself still counts: with EndTick 101 the emitter is released in tick 102 at
    // the earliest. The distance test comes first, so an emitter far from the camera keeps its
    // record until it is near again.
    if (record->EndTick > 0 && record->EndTick < now) {
        project.TickCallback = nullptr;
        return ReleaseSmokeRecord(project);
    }
    // Worked out anew each tick: with Interval 4 and RandomExtra 3, tick 100 asks for a wait of 5
    // and tick 101 for 6.
    const int wait = record->Interval + (record->RandomExtra > 0 ? now % record->RandomExtra : 0);
    if (now - record->LastEmission < wait) return;
    record->LastEmission = now;
    // The puffs share this record, so clearing the type keeps FadeSmokePuff from treating them as
    // fire.
    record->Type = {};
    SpawnEmitterPuff(project, *record);
}

void SaveSmokeEmitter(Project& project, ByteWriter& out) {
    const SmokeRecord* record = SmokeRecordOf(project);
    // The project keeps its flags: a second save before the next tick must find its fire too.
    const Flags<EffectFlag> flags = record ? project.EffectFlags : Flags<EffectFlag>{};
    out.U32(flags.Raw());
    // Flags are non-empty only if there is a record, which is what allows the dereference. Without
    // flags the four bytes above are all that is written.
    if (flags.Any()) WriteRecord(out, *record);
}

void LoadSmokeEmitter(Project& project, ByteReader& in) {
    project.EffectFlags = Flags<EffectFlag>::FromRaw(in.U32());
    if (!project.EffectFlags.Any()) return;
    int endTick = 0;
    // The record is read before the project is tested, so that the reader stands at the next item
    // even when the project is not active.
    const SmokeEmitter emitter = ReadRecord(in, endTick);
    if (!project.IsActive()) return;
    if (project.EffectFlags.Has(EffectFlag::SmokeEmitter)) {
        AttachSmokeEmitter(project, emitter);
        // Attaching with no duration has set EndTick to 0. The saved value is an absolute tick, so
        // it is put back afterwards.
        if (SmokeRecord* record = SmokeRecordOf(project)) record->EndTick = endTick;
    }
    if (project.EffectFlags.Has(EffectFlag::Burning)) EmitFireSmoke(project);
}
