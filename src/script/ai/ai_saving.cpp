/*
 * Writes and reads an AI as a fixed record, followed by its route points, its target's number and
 * its team mask. TransferAI walks the fields for both directions, and Saver or Loader supplies
 * what happens to each. Loading creates the AI first, fills it, checks the counts and indices, and
 * only then reads the route and binds the script. Reads must mirror writes exactly, as nothing in
 * the data names a field.
 */
#include "script/ai/ai_saving.h"

#include "base/fatal.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/ai/cover.h"
#include "script/ai/gunfire.h"
#include "script/ai/senses.h"
#include "world/vector_record.h"

namespace {

// Bytes that carry nothing: written as zeros and skipped on loading, they keep the later fields at
// their offsets.
constexpr size_t kUnusedWord = 4;
constexpr size_t kUnusedVector = 12;
constexpr size_t kUnusedAfterFlags = 7;

// The two classes below give each kind of field its form in the file, so that TransferAI has the layout only once.
class Saver {
public:
    explicit Saver(ByteWriter& out) : Out(out) {}

    void Unused(size_t size) { Out.Zeros(size); }
    // A bool lands here too, by promotion, and so is stored as an int. The loader needs an
    // overload of its own for it, because an int reference cannot bind to a bool.
    void operator()(int value) { Out.I32(value); }
    void operator()(float value) { Out.F32(value); }
    void operator()(const std::string& name) { Out.Text(name, kAINameSize); }
    void operator()(Vec3 point) { WriteVectorRecord(Out, point); }
    // This plain overload wins over the template below, so these flags take one byte instead of
    // four.
    void operator()(Flags<AIFlag> flags) { Out.U8(flags.Raw()); }
    template <typename Bit>
    void operator()(Flags<Bit> flags) {
        Out.U32(flags.Raw());
    }

    // A waypoint keeps its cost class in place of a height.
    void operator()(const Waypoint& waypoint) {
        Unused(kUnusedWord);
        Out.Xyz({waypoint.Position.X, static_cast<float>(waypoint.Cost), waypoint.Position.Z});
        Unused(kUnusedVector);
        Out.F32(waypoint.Cell.Column);
        Out.F32(waypoint.Cell.Row);
        Unused(kUnusedWord);
    }

private:
    ByteWriter& Out;
};

class Loader {
public:
    explicit Loader(ByteReader& in) : In(in) {}

    void Unused(size_t size) { In.Skip(size); }
    void operator()(int& value) { value = In.I32(); }
    void operator()(bool& value) { value = In.I32() != 0; }
    void operator()(float& value) { value = In.FiniteF32(); }
    void operator()(std::string& name) { name = In.Text(kAINameSize); }
    void operator()(Vec3& point) { point = ReadVectorRecord(In); }
    void operator()(Flags<AIFlag>& flags) { flags = Flags<AIFlag>::FromRaw(In.U8()); }
    template <typename Bit>
    void operator()(Flags<Bit>& flags) {
        flags = Flags<Bit>::FromRaw(In.U32());
    }

    void operator()(Waypoint& waypoint) {
        Unused(kUnusedWord);
        const Vec3 stored = In.FiniteXyz();
        waypoint.Position = Flat(stored);
        waypoint.Cost = static_cast<CostClass>(ToInt<uint8_t>(stored.Y));
        Unused(kUnusedVector);
        // Braces fix the order of the two reads, Column before Row.
        waypoint.Cell = {ToInt(In.F32()), ToInt(In.F32())};
        Unused(kUnusedWord);
    }

private:
    ByteReader& In;
};

// The sequence of calls is the file layout: moving, adding or resizing a field makes existing
// saves unreadable.
void TransferAI(auto&& field, auto& ai, int& routeCount, int& cover) {
    // The fold over the comma operator runs from left to right, so fields go in the order they are
    // listed.
    const auto fields = [&](auto&... each) { (field(each), ...); };
    field.Unused(kUnusedWord);
    fields(ai.Name, routeCount);
    field.Unused(kUnusedWord);
    fields(ai.Radius, ai.RouteIndex, ai.MoveTo, ai.AimPoint);
    for (auto& waypoint : ai.Path) field(waypoint);
    fields(ai.PathIndex, ai.ViewRange, ai.MaxViewRange, ai.HearingRange, ai.Action, ai.BaseMode, ai.Mode, ai.Alert);
    fields(ai.UnusedValue, ai.ShotSpeed, ai.WeaponPart, ai.CreationHealth);
    field.Unused(kUnusedWord);
    fields(cover, ai.FiringOffset, ai.NextDecisionTick, ai.FireDelay, ai.FireToggle, ai.Bombing, ai.AimSpread);
    fields(ai.ActionTimerStart, ai.ActionTimerLength);
    field.Unused(kUnusedWord);
    field(ai.State);
    field.Unused(kUnusedAfterFlags);
    field(ai.IsSciManOrDog);
    field.Unused(kUnusedWord);
}

} // namespace

void SaveAIPlayerInfo(const Player& player, ByteWriter& out) {
    const AI* ai = FindAI(player);
    if (!ai) FatalError("AI not found in SaveAIPlayerInfo()");
    // Both are passed apart from the AI because loading treats them apart: one sizes the route,
    // the other goes through SetCover.
    int routeCount = static_cast<int>(ai->Route.size()), cover = ai->Cover;
    TransferAI(Saver(out), *ai, routeCount, cover);
    for (const Vec3 point : ai->Route) WriteVectorRecord(out, point);
    // -1 stands for no target.
    out.I32(player.LookFor ? player.LookFor->Counter : -1);
    out.I32(player.TeamMask);
}

void LoadAIPlayerInfo(Player& player, ByteReader& in) {
    AI& ai = NewAI(player);
    player.Flags.Set(PlayerFlag::ComputerDriven);
    int routeCount = 0, cover = kNoProject;
    TransferAI(Loader(in), ai, routeCount, cover);
    // A cover outside the range of projects is dropped and does not stop the loading.
    if (cover >= 0 && cover < PMax()) SetCover(ai, cover);
    in.Require(routeCount >= 2, "an AI has no route");
    in.CheckIndex(ai.RouteIndex, in.CheckCount(routeCount, kVectorRecordSize), "route point");
    in.CheckIndex(ai.PathIndex, kPathCapacity, "waypoint");
    in.CheckIndex(ai.WeaponPart, player.nProjects, "weapon part");
    // The count has passed its checks above before the route is resized to it.
    AllocateOrDie("Could not allocate AI route.", [&] { ai.Route.resize(routeCount); });
    for (Vec3& point : ai.Route) point = ReadVectorRecord(in);

    in.I32(); // the target: the senses choose one again
    player.TeamMask = in.I32();
    // Needs the name that TransferAI has filled in.
    BindAIScript(player, ai.Name);
    SetTarget(player, nullptr);
    ClearHeardGunfire();
}
