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

std::vector<ScoreRow> gRows;
float gLeaderPhase = 0;

void FillScoreRows() {
    gRows.clear();
    for (int i = 0; i < nPlayers(); ++i) {
        const StatusRow& status = StatusRows[i];
        gRows.push_back({status.Name, status.Score, status.Deaths, PlayersTable[i]->Team != 0 ? kTeamA : kTeamB});
    }
}

ScoreRow TeamTotals(int team) {
    ScoreRow totals{.Name = team == kTeamA ? "Blue Team" : "Red Team"};
    for (const ScoreRow& row : gRows) {
        if (row.Team != team) continue;
        totals.Kills += row.Kills;
        totals.Deaths += row.Deaths;
    }
    return totals;
}

ScreenPoint Beside(ScreenPoint point, int x, int y) {
    return {ToInt(point.X + x * ScaleX()), ToInt(point.Y + y * ScaleY())};
}

ScreenPoint TableOrigin(const InterfacePanel& panel, int above) { return Beside(PanelPosition(panel), -163, -above); }
ScreenPoint TitlePosition(ScreenPoint origin) { return Beside(origin, 70, -24); }

void DrawCells(const std::array<std::string, 4>& cells, ScreenPoint origin, int line, Tint colour) {
    constexpr int kNameWidth = 100, kNumberWidth = 68;
    ScreenPoint at = Beside(origin, 0, line * kCharHeight);
    for (const std::string& cell : cells) {
        DrawFontString(cell, at.X, at.Y, colour);
        at = Beside(at, &cell == &cells[0] ? kNameWidth : kNumberWidth, 0);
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
    const Tint leaderColour{.Alpha = 0.75f + 0.25f * Sin(gLeaderPhase)};
    const int leader = FindScoreLeader(gRows);
    int line = kFirstPlayerLine;
    for (int i = 0; i < std::ssize(gRows); ++i) {
        if (team && gRows[i].Team != *team) continue;
        DrawScoreRow(gRows[i], origin, line++,
                     i == leader             ? leaderColour
                     : i == LocalPlayerIndex ? kOwnRow
                                             : kOtherRow);
    }
}

void DrawLabelledNumber(std::string_view label, int number, ScreenPoint at, Tint colour) {
    DrawFontString(label, at.X, at.Y, colour);
    DrawFontString(std::to_string(number), Beside(at, 150, 0).X, at.Y, colour);
}

void DrawTeamTable(InterfacePanel& panel, int team, int opponents, Tint colour) {
    static float emblemPhases[2] = {};
    const ScreenPoint origin = TableOrigin(panel, 55);
    const ScoreRow totals = TeamTotals(team);
    DrawScoreHeader(origin, colour);
    DrawPlayerRows(origin, team);
    DrawScoreRow(totals, origin, kTotalsLine, colour);
    DrawLabelledNumber("Total Team Score:", totals.Score(), TitlePosition(origin), colour);

    // The emblem of the team that is ahead throbs.
    const bool ahead = totals.Score() > TeamTotals(opponents).Score();
    float& phase = emblemPhases[team];
    phase = ahead ? phase + kPulseStep : 0;
    panel.Elements[kEmblem].Scale = ahead ? 1.2f + 0.2f * Sin(phase) : 1;
}

void DrawScorePanel(PanelId id, bool withElements) {
    InterfacePanel& panel = GetPanel(id);
    if (withElements) DrawPanelElements(panel);
    panel.Update(panel);
}

} // namespace

int FindScoreLeader(std::span<const ScoreRow> rows) {
    if (rows.empty()) return kNoLeader;
    const auto [worst, best] = std::ranges::minmax_element(rows, {}, &ScoreRow::Score);
    return worst->Score() == best->Score() ? kNoLeader : static_cast<int>(best - rows.begin());
}

void DrawScoreTables() {
    static bool routinesHaveRun = false;
    FillScoreRows();
    gLeaderPhase += kPulseStep;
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
    const ScreenPoint origin = TableOrigin(panel, 45), title = TitlePosition(origin);
    DrawScoreHeader(origin, kBlueHeader);
    DrawPlayerRows(origin, std::nullopt);
    DrawFontString("DeathMatch", title.X, title.Y, kRedHeader);
}
