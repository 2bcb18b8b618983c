/*
 * Draws the score tables of a network game, rebuilding the rows from the players' status on each
 * call. DrawScoreTables fills gRows and steps gLeaderColour before it runs the panels' update
 * routines, because the table code only reads them. Team modes draw two panels from the same rows,
 * and free-for-all draws one. Each panel's elements are drawn before its routine, so the text
 * lands on top.
 */
#include "game/interface/panels/score_tables.h"

#include "game/flow/menu_state.h"
#include "game/interface/panels/panel.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/teams.h"

#include <algorithm>

namespace {

enum TableElement { kBacking, kEmblem };

constexpr Tint kBlueHeader{0.5f, 0.5f, 1}, kRedHeader{1, 0.5f, 0.5f};
constexpr Tint kOwnRow{}, kOtherRow{0.5f, 0.5f, 0.5f};
constexpr float kPulseStep = 0.3f; // per frame
constexpr int kFirstPlayerLine = 2, kTotalsLine = 10;

// In layout units: the first header cell from its panel, the title from that cell, and the title's number from the
// title.
constexpr LayoutPoint kTeamHeader{-163, -55}, kDeathmatchHeader{-163, -45};
constexpr LayoutPoint kTitle{70, -24};
constexpr LayoutPoint kTitleNumber{150, 0};

// The row at index i belongs to player i. DrawPlayerRows compares that index with LocalPlayerIndex
// and with the leader's, so the rows must not be sorted or filtered here.
std::vector<ScoreRow> gRows;
Tint gLeaderColour;

void PulseLeaderColour() {
    static float phase = 0;
    phase += kPulseStep;
    // Swings between 0.5 and 1, so the leader's row never vanishes.
    gLeaderColour.Alpha = 0.75f + 0.25f * Sin(phase);
}

void FillScoreRows() {
    gRows.clear();
    for (int i = 0; i < nPlayers(); ++i) {
        const StatusRow& status = StatusRows[i];
        // Any team number other than 0 counts as kTeamA.
        gRows.push_back({status.Name, status.Score, status.Deaths, PlayersTable[i]->Team != 0 ? kTeamA : kTeamB});
    }
}

// Sums kills and deaths apart, so Score() of the result is also the sum of the players' scores.
ScoreRow TeamTotals(int team) {
    ScoreRow totals{.Name = team == kTeamA ? "Blue Team" : "Red Team"};
    for (const ScoreRow& row : gRows) {
        if (row.Team != team) continue;
        totals.Kills += row.Kills;
        totals.Deaths += row.Deaths;
    }
    return totals;
}

void DrawCells(const std::array<std::string, 4>& cells, ScreenPoint origin, int line, Tint colour) {
    constexpr int kNameWidth = 100, kNumberWidth = 68;
    ScreenPoint at = Beside(origin, {0, line * kCharHeight});
    for (const std::string& cell : cells) {
        DrawFontString(cell, at.X, at.Y, colour);
        // Puts the cells at 0, 100, 168 and 236 units from the origin. The first cell is known by
        // its address, so the loop must go over references and not copies.
        at = Beside(at, {&cell == &cells[0] ? kNameWidth : kNumberWidth, 0});
    }
}

void DrawScoreHeader(ScreenPoint origin, Tint colour) {
    DrawCells({"Name", "Kills", "Deaths", "Score"}, origin, 0, colour);
}

void DrawScoreRow(const ScoreRow& row, ScreenPoint origin, int line, Tint colour) {
    DrawCells({row.Name, std::to_string(row.Kills), std::to_string(row.Deaths), std::to_string(row.Score())}, origin,
              line, colour);
}

// One team's players, or all.
void DrawPlayerRows(ScreenPoint origin, std::optional<int> team) {
    // Sought among all rows, not just this team's, so of the two team tables only one can have a
    // pulsing row.
    const int leader = FindScoreLeader(gRows);
    int line = kFirstPlayerLine;
    for (int i = 0; i < std::ssize(gRows); ++i) {
        if (team && gRows[i].Team != *team) continue;
        const Tint plain = i == LocalPlayerIndex ? kOwnRow : kOtherRow;
        // The line moves on only for rows that are drawn, which leaves no gaps for the other team.
        // The leader's colour wins over that of the local player's row.
        DrawScoreRow(gRows[i], origin, line++, i == leader ? gLeaderColour : plain);
    }
}

void DrawLabelledNumber(std::string_view label, int number, ScreenPoint at, Tint colour) {
    DrawFontString(label, at.X, at.Y, colour);
    DrawFontString(std::to_string(number), Beside(at, kTitleNumber).X, at.Y, colour);
}

void DrawTeamTable(InterfacePanel& panel, int team, int opponents, Tint colour) {
    // Indexed by team, so kTeamA and kTeamB must stay 0 and 1.
    static float emblemPhases[2] = {};
    const ScreenPoint origin = Beside(PanelPosition(panel), kTeamHeader);
    const ScoreRow totals = TeamTotals(team);
    DrawScoreHeader(origin, colour);
    DrawPlayerRows(origin, team);
    DrawScoreRow(totals, origin, kTotalsLine, colour);
    DrawLabelledNumber("Total Team Score:", totals.Score(), Beside(origin, kTitle), colour);

    // The emblem of the team that is ahead throbs.
    const bool ahead = totals.Score() > TeamTotals(opponents).Score();
    float& phase = emblemPhases[team];
    // In a tie neither team is ahead, and both emblems rest at scale 1. Ahead, the scale swings
    // between 1 and 1.4, starting near 1.2 each time the lead is gained.
    phase = ahead ? phase + kPulseStep : 0;
    panel.Elements[kEmblem].Scale = ahead ? 1.2f + 0.2f * Sin(phase) : 1;
}

void DrawScorePanel(PanelId id, bool withElements) {
    InterfacePanel& panel = GetPanel(id);
    if (withElements) DrawPanelElements(panel);
    panel.Update(panel);
}

} // namespace

// Only a tie of all has no leader: scores that rise from row to row still have one ahead of the others.
int FindScoreLeader(std::span<const ScoreRow> rows) {
    if (rows.empty()) return kNoLeader;
    // minmax_element gives the first of the smallest and the last of the largest. Scores 3, 5, 5
    // give index 2; 4, 4 give no leader, and neither does a single row.
    const auto [worst, best] = std::ranges::minmax_element(rows, {}, &ScoreRow::Score);
    return worst->Score() == best->Score() ? kNoLeader : static_cast<int>(best - rows.begin());
}

void DrawScoreTables() {
    // The elements are left out of the very first call only, since the routines that set them,
    // such as the emblem's scale, have not run yet. Later calls draw them as the previous call
    // left them.
    static bool routinesHaveRun = false;
    FillScoreRows();
    PulseLeaderColour();
    if (PlayInfo.Mode == GameMode::FreeForAll) {
        DrawScorePanel(PanelId::DeathmatchScores, routinesHaveRun);
    } else {
        DrawScorePanel(PanelId::TeamScoresA, routinesHaveRun);
        DrawScorePanel(PanelId::TeamScoresB, routinesHaveRun);
    }
    routinesHaveRun = true;
}

void UpdateTeamScoresPanelA(InterfacePanel& panel) { DrawTeamTable(panel, kTeamA, kTeamB, kBlueHeader); }
void UpdateTeamScoresPanelB(InterfacePanel& panel) { DrawTeamTable(panel, kTeamB, kTeamA, kRedHeader); }

void UpdateDeathmatchScoresPanel(InterfacePanel& panel) {
    const ScreenPoint origin = Beside(PanelPosition(panel), kDeathmatchHeader), title = Beside(origin, kTitle);
    DrawScoreHeader(origin, kBlueHeader);
    DrawPlayerRows(origin, std::nullopt);
    DrawFontString(kDeathmatchTitle, title.X, title.Y, kRedHeader);
}
