/*
 * Writes the state of the world as lines of text, hashes that text, and finds the first line in
 * which two such texts differ. The tick comes first, then the players of both tables, the teams,
 * the items without an owner and the random cursor, all appended to one string. The order is part
 * of the result, so what comes from a linked list is sorted first. Describing draws from the
 * shared random table, and leaves it as it was only because the draws add up to a full round.
 */
#include "support/world_state.h"

#include "base/text.h"
#include "game/session/players.h"
#include "game/session/teams.h"
#include "world/object_database.h"
#include "world/random_table.h"

#include <algorithm>
#include <functional>

namespace {

// Nine digits tell any two floats apart.
std::string Text(float value) { return Format("%.9g", value); }
std::string Text(int value) { return std::to_string(value); }
std::string Text(Vec3 v) { return Text(v.X) + "," + Text(v.Y) + "," + Text(v.Z); }
std::string Text(std::string_view text) { return std::string(text); }

// Holds a reference to the text that it extends, so it must not outlive that string.
struct Fields {
    std::string& Out;
    std::string Prefix;

    // A space follows each value, and the last one is then turned into the line's end: the prefix
    // "team" and the values 3, 1, 0 give "team.counters=3 1 0". At least one value is needed, or
    // the equals sign would be overwritten.
    void Add(const char* name, const auto&... values) const {
        Out += Prefix + "." + name + "=";
        ((Out += Text(values) + " "), ...);
        Out.back() = '\n';
    }
};

// The body's pose decides the rest of a person; the limbs only show it.
void DescribeParts(std::string& out, const std::string& name, const Player& player) {
    for (int number = 0; number < player.nProjects; ++number) {
        const Project& part = PartOf(player, number);
        // The number still counts the shadow, so the parts after it keep their own index in their
        // names.
        if (part.Flags.Has(ProjectFlag::Shadow)) continue;
        const Fields fields{out, name + ".part" + Text(number)};
        fields.Add("position", part.Position.R);
        fields.Add("axes", part.Dof.R, part.Up.R);
        // Only a part without a mother gets a line for its velocities.
        if (!part.Mother) fields.Add("motion", part.Velocity, part.AngularVelocity);
    }
}

void DescribePlayer(std::string& out, const std::string& name, const Player& player) {
    const Fields fields{out, name};
    fields.Add("type", static_cast<int>(player.Type));
    // Braces pick the int overload of Text and do not compile for a type whose values might not
    // fit.
    fields.Add("flags", int{player.Flags.Raw()});
    fields.Add("team", int{player.Team});
    fields.Add("controls", player.Pitch, player.Turn, player.Side, player.Forward, int{player.Buttons.Raw()});
    fields.Add("health", int{player.Health}, int{player.HitPoints});
    fields.Add("rounds", int{player.Bullets}, int{player.HeavyAmmo}, int{player.FuelAmmo});
    fields.Add("engine", player.Fuel, player.Thrust);
    // -1 stands for no vehicle, so the line is there either way.
    fields.Add("rides", VehicleOf(player) ? VehicleOf(player)->Counter : -1);
    for (const Project* item : HeldItems(player)) fields.Add("holds", GetDataIndexName(item->Dataindex));
    DescribeParts(out, name, player);
}

void DescribeItems(std::string& out) {
    std::vector<std::string> lines;
    for (const Project* item = ActiveProjects; item; item = item->ActiveNext) {
        if (!item->Flags.Has(ProjectFlag::WorldItem) || item->Owner) continue;
        lines.push_back(Format("item.%s=%s\n", GetDataIndexName(item->Dataindex), Text(item->Position.R).c_str()));
    }
    // Sorting removes the influence of the list's order but keeps duplicates: two like items in
    // one place remain two lines.
    std::ranges::sort(lines);
    for (const std::string& line : lines) out += line;
}

// A whole round of the table leaves the cursor at the entry where it was.
void DescribeRandomCursor(std::string& out) {
    constexpr int kTableSize = 512;
    // Two declarators fix which draw comes first; as arguments of one call they could be evaluated
    // in either order. With these two, the loop from 2 makes 512 draws in all.
    const int next = SyncRandom(), after = SyncRandom();
    for (int i = 2; i < kTableSize; ++i) SyncRandom();
    Fields{out, "random"}.Add("next", next, after);
}

} // namespace

std::string DescribeWorld() {
    std::string out = Format("tick=%d\n", gPacketCounter);
    for (int i = 0; i < nPlayers(); ++i) {
        DescribePlayer(out, "human" + Text(i), *PlayersTable[i]);
        Fields{out, "human" + Text(i)}.Add("status", StatusRows[i].Name, int{StatusRows[i].Score},
                                           int{StatusRows[i].Deaths});
    }
    for (int i = 0; i < nNotUsedPlayers(); ++i) DescribePlayer(out, "actor" + Text(i), *NotUsedPlayersTable[i]);
    for (const TeamCounters& team : Teams)
        Fields{out, "team"}.Add("counters", int{team.Score}, int{team.Deaths}, int{team.Points});
    DescribeItems(out);
    DescribeRandomCursor(out);
    return out;
}

// Tells only that two worlds differ; FirstDifference on the descriptions tells where.
uint64_t WorldDigest() { return std::hash<std::string>{}(DescribeWorld()); }

std::string FirstDifference(const std::string& a, const std::string& b) {
    // Goes on until both texts are at their end, so a surplus line in the longer one is reported
    // against "(nothing)".
    for (TextLines left(a), right(b); !left.AtEnd() || !right.AtEnd();) {
        const std::string_view mine = left.Next().value_or("(nothing)"), theirs = right.Next().value_or("(nothing)");
        if (mine != theirs) return Text(mine) + " against " + Text(theirs);
    }
    return "";
}
