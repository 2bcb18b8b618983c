/*
 * Makes puffs of smoke, fire and gas and ages them tick by tick. A puff from SpawnSmoke,
 * SpawnTintedSmoke or SpawnEmitterPuff hangs on a SmokeRecord from the shared pool, and
 * FadeSmokePuff reads its growth, opacity and life from there. Holding and releasing count the
 * users of a record, which goes back to the pool with the last of them. Explosion puffs hold no
 * record: AnimateSmokePuff steps them through the sheet by their age. QueueSmokePuff borrows a
 * record merely to carry its arguments to a later tick.
 */
#include "actors/effects/smoke.h"

#include "actors/effects/effect.h"
#include "actors/effects/smoke_record.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/memory.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// The lifetime that NewPuff gives to the project. FadeSmokePuff normally ends the puff sooner, by
// the PuffLifetime of its record.
constexpr int kLongestPuffLife = 109;
constexpr float kPuffSpin = 0.02f; // radians a tick
constexpr Flags<SmokeType> kFireOrGas = SmokeType::Fire | SmokeType::Gas;

ChunkPool<SmokeRecord, 64> SmokePool;

void PutSmoke(SmokeRecord& record) { SmokePool.Give(record); }

// A part of the smoke's picture sheet.
struct Cell {
    float Left, Top, Right, Bottom;
};

constexpr Cell kWholeSheet{0, 0, 1, 1};
constexpr Cell kSteamCell{0.75f, 0.8203125f, 0.99f, 1};
constexpr int kFirstFireCell = 5, kFireCells = 3, kLastCell = 15;

// Cells count from the top left in rows of four. Number 5 is column 1 of row 1, so left 0.25 and
// top 0.1875. Number 15 ends at 0.75 from the top, which leaves the strip below it for kSteamCell.
constexpr Cell SheetCell(int number) {
    constexpr float kWidth = 0.25f, kHeight = 0.1875f;
    const float left = number % 4 * kWidth, top = number / 4 * kHeight;
    return {left, top, left + kWidth, top + kHeight};
}

// Picks cell 5, 6 or 7 by the tick: tick 100 gives 6. Flames born in one tick look alike and keep
// that cell for life.
Cell FireCell() { return SheetCell(kFirstFireCell + gPacketCounter % kFireCells); }

void ShowCell(Project& puff, Cell cell) {
    for (const Object* object : puff.Details) {
        const std::span<TexCoord> places = QuadFace(*object).TexCoord;
        // Bottom left, top left, top right, bottom right: this order has to match the order of the
        // quad's corners, or the picture appears turned or mirrored.
        places[0] = {cell.Left, cell.Bottom};
        places[1] = {cell.Left, cell.Top};
        places[2] = {cell.Right, cell.Top};
        places[3] = {cell.Right, cell.Bottom};
    }
}

void GrowAndTurn(Face& face, float growth, float cosine, float sine) {
    for (Vertex* corner : face.Corners) {
        // Both products are taken before either coordinate is written, since each result needs the
        // old X and Y. Growth compounds over calls: 1.04 a tick makes a quad about four times as
        // wide after 36 ticks.
        const float x = corner->R.X * growth, y = corner->R.Y * growth;
        corner->R.X = x * cosine - y * sine;
        corner->R.Y = x * sine + y * cosine;
    }
}

void LeaveBlackSmoke(const Project& flame, const SmokeRecord& record, float size) {
    // The new puff is Black without Fire, so it leaves no smoke of its own when it ends and the
    // chain stops here.
    Puff puff{.Type = SmokeType::Black,
              .Velocity = flame.Velocity * 0.5f,
              .Size = size,
              .Lifetime = record.PuffLifetime / 2.0f,
              .Growth = 1.01f,
              .GravityFactor = flame.GravityFactor / 2};
    if (record.Type.Has(SmokeType::LeavesLargeSmoke)) {
        puff.Size = record.Size * 10;
        puff.Lifetime = kTicksPerSecond;
        puff.GravityFactor = -0.1f;
    }
    SpawnSmoke(flame, puff);
}

// A puff keeps its opacity for the first half of its life and fades in the second.
void FadeSmokePuff(Project& puff) {
    static const float cosine = Cos(kPuffSpin), sine = Sin(kPuffSpin);
    const SmokeRecord* record = SmokeRecordOf(puff);
    if (!record || !puff.Large()) return;
    // Age counts from EffectStartTick. With a PuffLifetime of 36, age 18 leaves 18 and a fade of
    // 1, while age 27 leaves 9 and a fade of 0.5. The floor of 1 in the divisor covers a lifetime
    // of zero.
    const int left = record->PuffLifetime - (gPacketCounter - puff.EffectStartTick);
    const float fade = std::min(2.0f * left / std::max<int>(record->PuffLifetime, 1), 1.0f);

    Face& face = QuadFace(*puff.Large());
    const float grownY = face.Corners[0]->R.Y * record->Growth;
    GrowAndTurn(face, record->Growth, cosine, sine);
    face.Alpha = ToInt<uint8_t>(record->Alpha * fade * kTranslucent);

    const bool isFire = record->Type.Has(SmokeType::Fire);
    if (isFire) puff.GravityFactor -= 0.02f; // a flame rises ever faster
    if (left > 0) return;
    Expire(puff);
    ClearFlags(puff, ProjectFlag::Drawn);
    if (isFire && !record->Type.Has(SmokeType::LeavesNoSmoke)) {
        LeaveBlackSmoke(puff, *record, 0.707f * Sqrt(Square(grownY) + Square(fade)));
    }
}

Project& NewSmokeSprite(const char* name, int lifetime, float size, TickFunc tick) {
    Project& puff = SpawnEffect(name, lifetime, kSprite | ProjectFlag::IgnoresOwnKind, ProjectFlag::Rotating);
    puff.DragAlong = 0.001f;
    puff.DragAcross = 0.01f;
    puff.ViewDistanceFactor = kAlwaysInView;
    puff.TickCallback = tick;
    // Both tick callbacks of puffs measure age from this tick.
    puff.EffectStartTick = gPacketCounter;
    puff.DisplayedObject = puff.Large();
    SetSquareCorners(puff, size);
    return puff;
}

Project& NewPuff(const Project& emitter, SmokeRecord& record, Cell cell, uint8_t alpha, Rgb colour) {
    const bool black = record.Type.Has(SmokeType::Black);
    Project& puff = NewSmokeSprite(black ? "bsmoke" : "smoke", kLongestPuffLife, record.Size, FadeSmokePuff);
    HoldSmokeRecord(puff, record);
    puff.Position.R = WorldPositionOf(emitter) + LocalToWorld(emitter, record.Offset);

    // Turns each new puff by its birth tick, odd ticks one way and even ticks the other: tick 13
    // gives 0.75 radians, tick 14 gives -1. Without it a row of puffs would show the same picture
    // at the same angle.
    const float tilt = gPacketCounter % 10 * (gPacketCounter % 2 ? 0.25f : -0.25f);
    GrowAndTurn(QuadFace(*puff.Large()), 1, Cos(tilt), Sin(tilt));
    ShowCell(puff, cell);
    SetProjectFaceStyle(puff, alpha, black ? kPlainFaces : kGlowingFaces, colour);
    return puff;
}

// The invisible companion of a puff, which does its harm.
void SpawnCollider(const Project& emitter, const Project& puff, const Puff& kind) {
    Project& collider = GetProject("firecoll");
    collider.Flags.Set(ProjectFlag::NotLit | ProjectFlag::IgnoresOwnKind);
    collider.Flags.Clear(ProjectFlag::Drawn | ProjectFlag::Rotating);
    SetLifetime(collider, ToInt<uint8_t>(kind.Lifetime));
    SetOwner(collider, emitter.Owner);
    collider.LandFace = emitter.LandFace;
    collider.HitCallback = kind.Hit;
    // Takes over the puff's motion so that the two fly together. The puff's velocity, drag and
    // gravity must therefore be final before this call, as they are at the end of SpawnSinglePuff.
    collider.DragAlong = puff.DragAlong;
    collider.DragAcross = puff.DragAcross;
    collider.GravityFactor = puff.GravityFactor;
    collider.Velocity = puff.Velocity;
    collider.Position.R = puff.Position.R;
}

void SpawnSinglePuff(const Project& emitter, const Puff& kind, Cell cell, uint8_t alpha, Rgb colour) {
    SmokeRecord& record = GetSmoke();
    record.Offset = kind.Offset;
    record.Size = kind.Size;
    record.Alpha = kind.Alpha;
    record.PuffLifetime = ToInt<uint8_t>(kind.Lifetime);
    record.Growth = kind.Growth;
    record.LastEmission = gPacketCounter;
    record.Type = kind.Type | SmokeType::Single;

    Project& puff = NewPuff(emitter, record, cell, alpha, colour);
    puff.Velocity = kind.Velocity;
    // Replaces the drag that NewSmokeSprite set.
    puff.DragAlong = puff.DragAcross = 0.006f;
    puff.GravityFactor = kind.GravityFactor;
    // Fire and gas take their first step of growth and fading at once instead of waiting for a
    // tick. For fire this also lowers GravityFactor before a collider copies it.
    if (kind.Type.Has(kFireOrGas)) FadeSmokePuff(puff);
    if (kind.Hit && gPacketCounter % 2 != 0) SpawnCollider(emitter, puff, kind);
}

void AnimateSmokePuff(Project& puff) {
    if (!puff.Large()) return;
    // Moves on one cell every two ticks: age 9 shows cell 4. The cap holds the last picture if the
    // puff lives longer.
    ShowCell(puff, SheetCell(std::min((gPacketCounter - puff.EffectStartTick) / 2, kLastCell)));
    GrowQuad(puff, 1.02f);
}

void DelayedSmokePuff(intptr_t argument) {
    SmokeRecord& carrier = *reinterpret_cast<SmokeRecord*>(argument);
    SpawnSmokePuff(carrier.Offset, carrier.Size);
    // The record was never held by a project, so its use count cannot bring it back and it is
    // returned by hand, after its values have been used.
    PutSmoke(carrier);
}

} // namespace

SmokeRecord& GetSmoke() {
    SmokeRecord& record = SmokePool.Take("GetSmoke Out of mem\n");
    // The pointer doubles as the mark of the kind: SmokeRecordOf recognises a smoke record by it.
    record.Release = ReleaseSmokeRecord;
    return record;
}

void HoldSmokeRecord(Project& project, SmokeRecord& record) {
    // Overwrites the extension without releasing an old one, so the project must have none;
    // otherwise the old record would never be counted down.
    project.Extension = &record;
    ++record.Uses;
}

void ReleaseSmokeRecord(Project& project) {
    SmokeRecord* record = SmokeRecordOf(project);
    // Puffs may outlive their emitter, because each holds the record they share and the last to
    // let go returns it.
    if (record && --record->Uses == 0) PutSmoke(*record);
    project.Extension = nullptr;
}

SmokeRecord* SmokeRecordOf(const Project& project) {
    const bool isSmoke = project.Extension && project.Extension->Release == ReleaseSmokeRecord;
    return isSmoke ? static_cast<SmokeRecord*>(project.Extension) : nullptr;
}

// Drops every record at once. No project may still hold one and no queued puff may be pending, as
// both keep plain pointers into the pool.
void ResetSmokePool() { SmokePool = {}; }

size_t SmokePoolSize() { return SmokePool.Capacity(); }

void SpawnSmoke(const Project& emitter, const Puff& puff) {
    constexpr Rgb kGreen{0, 255, 0};
    SpawnSinglePuff(emitter, puff, puff.Type.Has(kFireOrGas) ? FireCell() : kWholeSheet, kTranslucent,
                    puff.Type.Has(SmokeType::Gas) ? kGreen : kWhite);
}

void SpawnTintedSmoke(const Project& emitter, Rgb colour, const Puff& puff) {
    const Cell cell = puff.Type.Has(kFireOrGas)         ? FireCell()
                      : puff.Type.Has(SmokeType::Steam) ? kSteamCell
                                                        : kWholeSheet;
    // This opacity lasts only until FadeSmokePuff first runs, which then works from the record's
    // Alpha and kTranslucent.
    SpawnSinglePuff(emitter, puff, cell, ToInt<uint8_t>(puff.Alpha * 255), colour);
}

void SpawnEmitterPuff(const Project& emitter, SmokeRecord& record) {
    Project& puff = NewPuff(emitter, record, kSteamCell, kTranslucent, kWhite);
    // Between -0.1 and -0.19 by the tick, so that successive puffs rise at different rates: tick
    // 25 gives -0.15.
    puff.GravityFactor = -0.1f - gPacketCounter % 10 * 0.01f;
    FadeSmokePuff(puff);
}

void SpawnSmokePuff(Vec3 point, float size) {
    Project& puff = NewSmokeSprite("smoke", 30, size, AnimateSmokePuff);
    puff.GravityFactor = 0;
    puff.Position.R = point;
    SetProjectColour(puff, kTranslucent, kGlowingFaces, kWhite);
    AnimateSmokePuff(puff);
}

void QueueSmokePuff(Vec3 point, float size, int delay) {
    SmokeRecord& carrier = SmokePool.Take("Smoke out of mem");
    carrier.Offset = point;
    carrier.Size = size;
    // The record's address travels as the integer argument, so the record must stay taken until
    // DelayedSmokePuff has run.
    AddTimedCall(gPacketCounter + delay, DelayedSmokePuff, reinterpret_cast<intptr_t>(&carrier));
}
