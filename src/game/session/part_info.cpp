/*
 * Turns the pose of an actor's part into a small fixed-point record and back. The record serves
 * the network, through WritePartInfo and SetPartInfo, and also the local world, where
 * QuantisePlayerParts rounds the parts to what a record can hold and ReapplyPlayerParts puts them
 * back. The body is part 0 and gets a zero offset; other parts are placed relative to their Mother
 * or to the body, so a record does not say where the actor stands.
 */
#include "game/session/part_info.h"

#include "base/fatal.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "world/hierarchy.h"

#include <algorithm>

namespace {

constexpr float kAxisScale = 127;
// An offset of 2 becomes 510; a signed 16-bit field ends at 32767 / 255, or about 128.5 units.
constexpr float kOffsetScale = 255;
// A little short of the field's bound, so that a part which was put there is still found there after rounding.
constexpr int kOutOfReach = 32700;

template <typename Int>
std::array<Int, 3> ToFixed(Vec3 v, float scale) {
    return {ToInt<Int>(v.X * scale), ToInt<Int>(v.Y * scale), ToInt<Int>(v.Z * scale)};
}

template <typename Int>
Vec3 FromFixed(const std::array<Int, 3>& v, float scale) {
    return {v[0] / scale, v[1] / scale, v[2] / scale};
}

bool IsShadow(const Project& part) { return part.Flags.Has(ProjectFlag::Shadow); }

// What a part's offset is measured from.
const Project& AnchorOf(const Project& part, const Player& player) {
    return part.Mother ? *part.Mother : BodyOf(player);
}

Vec3 OffsetOf(const Project& part, const Player& player) {
    // A part with a Mother already holds its position relative to it, so only the others have the
    // body's subtracted.
    return part.Mother ? part.Position.R : part.Position.R - BodyOf(player).Position.R;
}

void SetOffset(Project& part, const Player& player, Vec3 offset) {
    part.Position.R = part.Mother ? offset : offset + BodyOf(player).Position.R;
}

bool IsOutOfReach(const PartInfo& info) {
    return std::ranges::any_of(info.Offset, [](int offset) { return std::abs(offset) >= kOutOfReach; });
}

// Braces evaluate from left to right, so the fields are read in the order in which WritePartInfo
// writes them.
PartInfo ReadPartInfo(ByteReader& in) {
    return {.WireIndex = in.U8(),
            .Part = in.U8(),
            .Dof{in.I8(), in.I8(), in.I8()},
            .Up{in.I8(), in.I8(), in.I8()},
            .Offset{in.I16(), in.I16(), in.I16()}};
}

// Packs the part and unpacks it into itself, so that it loses what a record cannot carry. In a
// game with one player the first test, 0 == 1 - 1, skips this.
void ConvertProjectToLowerPrecision(const Player& player, int part) {
    if (LocalPlayerIndex == nPlayers() - 1 || IsShadow(PartOf(player, part)) || !HasOwnPose(player)) return;
    if (!PartOf(player, part).Owner) FatalError("Player null in ConvertProjectToLowerPrecision");
    UnpackPartInfo(PackPartInfo(player, part), player);
}

} // namespace

PartInfo PackPartInfo(const Player& player, int part) {
    const Project& project = PartOf(player, part);
    return {.Part = static_cast<uint8_t>(part),
            .Dof = ToFixed<int8_t>(project.Dof.R, kAxisScale),
            .Up = ToFixed<int8_t>(project.Up.R, kAxisScale),
            .Offset = ToFixed<int16_t>(part == 0 ? Vec3{} : OffsetOf(project, player), kOffsetScale)};
}

PartInfo FillPartInfo(const Player& player, int wireIndex, int part) {
    PartInfo info = PackPartInfo(player, part);
    info.WireIndex = static_cast<uint8_t>(wireIndex);
    return info;
}

void UnpackPartInfo(const PartInfo& info, const Player& player) {
    Project& part = PartOf(player, info.Part);
    // Rounded axes are no longer quite perpendicular. Up keeps its direction, Right is made
    // perpendicular to Up and Dof, and Dof is then rebuilt from those two, so it is Dof that gives
    // way.
    part.Up.R = MakeUnitVectorR(FromFixed(info.Up, kAxisScale), 12312);
    part.Right.R = MakeUnitVectorR(Cross(part.Up.R, FromFixed(info.Dof, kAxisScale)), 12313);
    part.Dof.R = MakeUnitVectorR(Cross(part.Right.R, part.Up.R), 12314);
    if (info.Part != 0) SetOffset(part, player, FromFixed(info.Offset, kOffsetScale));
}

void WritePartInfo(ByteWriter& out, const PartInfo& info) {
    out.U8(info.WireIndex);
    out.U8(info.Part);
    for (const int8_t value : info.Dof) out.I8(value);
    for (const int8_t value : info.Up) out.I8(value);
    for (const int16_t value : info.Offset) out.I16(value);
}

void SetPartInfo(ByteReader& in) {
    if (in.Remaining() < kPartInfoSize) FatalError("SetPartInfo(NumOfParts == 0)");
    while (in.Remaining() >= kPartInfoSize) {
        const PartInfo info = ReadPartInfo(in);
        const Player* player = PlayerOfWireIndex(info.WireIndex);
        in.Require(player != nullptr, "it names a player that does not exist");
        // A new train has no wagons until its first tick.
        if (info.Part < player->nProjects) UnpackPartInfo(info, *player);
    }
}

bool HasOwnPose(const Player& player) { return IsVehicle(player) || !IsRiding(player); }

std::vector<PartInfo> QuantisePlayerParts(const Player& player) {
    std::vector<PartInfo> records;
    for (int part = 0; part < player.nProjects; ++part) {
        ConvertProjectToLowerPrecision(player, part);
        // Packed after the rounding, and for shadows too, so that the place in the list equals the
        // part's number.
        records.push_back(PackPartInfo(player, part));
    }
    return records;
}

void ReapplyPlayerParts(const Player& player, std::span<const PartInfo> records) {
    records = records.first(std::min<size_t>(records.size(), player.nProjects));

    // The far ends of a ship do not fit into a record. They go where they are built, turned with what they hang on.
    std::vector<std::pair<Project*, Vec3>> farParts;
    // This pass must come before any axes change: it stores each far offset in the old axes of its
    // anchor. The next pass turns the anchors, and the last one converts back through their new
    // axes.
    for (const PartInfo& info : records) {
        Project& part = PartOf(player, info.Part);
        if (IsOutOfReach(info) && !IsShadow(part)) {
            farParts.emplace_back(&part, WorldToLocal(AnchorOf(part, player), OffsetOf(part, player)));
        }
    }
    for (const PartInfo& info : records) {
        Project& part = PartOf(player, info.Part);
        if (!IsShadow(part)) {
            UnpackPartInfo(info, player);
        } else if (info.Part != 0) {
            CopyAxes(part, BodyOf(player));
        }
    }
    for (const auto& [part, offset] : farParts) SetOffset(*part, player, LocalToWorld(AnchorOf(*part, player), offset));
}
