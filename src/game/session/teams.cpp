/*
 * Adds human players and keeps their teams, names and scores. AddRedPlayer creates the player and
 * marks the world as changed, upon which RunTick rebuilds it before the next step if there is more
 * than one player. StatusRows runs parallel to PlayersTable, so the row of a removed player has to
 * go as well, while Teams adds up the scores by team. The rows travel in messages of a fixed size,
 * which are read in the order in which they were written.
 */
#include "game/session/teams.h"

#include "base/fatal.h"
#include "game/flow/restart.h"
#include "game/interface/items.h"
#include "game/session/lobby_link.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "script/machine/engine_events.h"
#include "world/world_file.h"

#include <algorithm>
#include <cstdio>

std::array<StatusRow, kMaxPlayers> StatusRows;
std::array<TeamCounters, 2> Teams;

namespace {

// The newcomer's record is in the table already, and counts for team B.
uint8_t BalanceTeam(uint8_t wanted) {
    constexpr int kCrowded = kMaxPlayers / 2 - 1;
    const auto teamA = std::ranges::count(PlayersTable, kTeamA, [](const Player* player) { return TeamOf(*player); });
    const auto teamB = nPlayers() - teamA;
    // With one player on each team the newcomer makes it 1 to 2, and goes to team A. With two on A
    // and one on B it makes it 2 to 2, and goes to team B.
    if (wanted == kAutomaticTeam) return teamA < teamB ? kTeamA : kTeamB;
    if ((wanted & 1) == kTeamA) return teamA > kCrowded ? kTeamB : wanted;
    return teamB > kCrowded ? kTeamA : wanted;
}

// The host chooses; the other machines are told its choice.
uint8_t ChooseTeam(uint8_t wanted) {
    if (!RespawnMode) return kTeamA;
    if (LocalPlayerIndex <= kHostIndex) return BalanceTeam(GameModeByte == GameMode::FreeForAll ? kTeamA : wanted);
    if (wanted == kAutomaticTeam) FatalError("TEAMauto for non host");
    return wanted;
}

// Counters never go below zero.
void AddScore(uint16_t& counter, int score) { counter = static_cast<uint16_t>(std::max(counter + score, 0)); }

void WriteStatusRow(ByteWriter& out, const StatusRow& row) {
    out.Text(row.Name, kPlayerNameSize);
    out.U8(0);
    out.U16(row.Score);
    out.U16(row.Deaths);
}

StatusRow ReadStatusRow(ByteReader& in) {
    const std::string name = in.Text(kPlayerNameSize).substr(0, kPlayerNameSize - 1);
    in.Skip(1);
    // Braces fix the order of the two reads, so the score is taken before the deaths. Arguments in
    // round brackets would not guarantee that.
    return {name, in.U16(), in.U16()};
}

} // namespace

void AddRedPlayer(uint8_t team) {
    std::fflush(stdout);
    // The waiting records were made for the present number of players. Once the newcomer is in the
    // table, ApplyRecord would end the game over them.
    RunPendingTicks();
    if (RespawnMode) DeleteWrecks();
    if (LocalPlayerIndex > kHostIndex) ReattachRiders();
    if (nPlayers() == kMaxPlayers) FatalError("AddRedPlayer() more than %d players", kMaxPlayers);

    Player& player = FetchPlayer(nPlayers());
    team = ChooseTeam(team);
    CreatePlayer(player, ActorType::Red, GetSpawnPoint(team));
    GiveStartItems(player);
    player.Team = team;
    WorldChanged = true;
    std::fflush(stdout);
}

Vec3 GetSpawnPoint(int team) {
    // The tick counter takes the place of a random number, so that machines at the same tick pick
    // the same point. At tick 7, three points give the one at index 1.
    const auto tick = static_cast<uint32_t>(gPacketCounter);
    if (RespawnMode && GameModeByte == GameMode::FreeForAll) team = tick % 2;
    const bool teamB = (team & 1) == kTeamB;
    std::span<const Vec3> points = RespawnPositions(teamB);
    // A team without points of its own uses those of the other. If there are none at all, the
    // origin is returned.
    if (points.empty()) points = RespawnPositions(!teamB);
    return points.empty() ? Vec3{} : points[tick % points.size()];
}

void GiveStartItems(Player& player) {
    AddPlayerItem(player, GetProject("knife"));
    for (const int part : PartIndices(player)) RaiseScriptEvent(*Pro[part], "PlayerCreated");
}

void AddPlayerScore(const Player& player, int score, int deaths) {
    const int index = HumanIndexOf(player);
    if (index < 0) return;
    StatusRow& row = StatusRows[index];
    TeamCounters& team = Teams[TeamOf(player)];
    AddScore(row.Score, score);
    AddScore(team.Score, score);
    row.Deaths += deaths;
    team.Deaths += deaths;
}

void SetPlayerStatus(const Player& player, std::string_view name, int score, int deaths) {
    const int index = HumanIndexOf(player);
    if (index < 0) FatalError("SetPlayerStatus() 1");
    StatusRows[index] = {std::string(name.substr(0, kPlayerNameSize - 1)), static_cast<uint16_t>(score),
                         static_cast<uint16_t>(deaths)};
}

void RemoveStatusRow(int index) {
    // The rows behind the removed one move up by a place, as their players do in the table. The
    // last row is then cleared, since the shift leaves nothing meaningful there.
    std::shift_left(StatusRows.begin() + index, StatusRows.end(), 1);
    StatusRows.back() = {};
}

void SendPlayerStatus(int to) {
    const int newest = nPlayers() - 1;
    // With six players, the newest gets two messages: four rows from 0 and two rows from 4. For
    // any other receiver the loop runs once, with a single row.
    for (int first = to == newest ? 0 : newest; first <= newest; first += kRowsPerMessage) {
        const int count = std::min(kRowsPerMessage, nPlayers() - first);
        ByteWriter out;
        out.U8(static_cast<uint8_t>(first));
        out.U8(static_cast<uint8_t>(count));
        for (int i = 0; i < count; ++i) WriteStatusRow(out, StatusRows[first + i]);
        out.Zeros(kPlayerStatusSize - out.Size());
        DP_SendMessage(to, DP_PLAYERSTATUS, out.Data());
    }
}

void ReceivePlayerStatus(ByteReader& in) {
    const int first = in.U8();
    const int end = first + in.CheckCount(in.U8(), kStatusRowSize);
    // The first index and the count come out of the message, so the limit keeps the writing within
    // StatusRows.
    for (int index = first; index < std::min(end, kMaxPlayers); ++index) StatusRows[index] = ReadStatusRow(in);
}
