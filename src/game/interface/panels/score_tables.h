// The scores of a network game: a table for each team, or one for all.
#pragma once

#include <span>
#include <string>

struct InterfacePanel;

struct ScoreRow {
    std::string Name;
    int Kills = 0, Deaths = 0;
    int Team = 0;

    int Score() const { return Kills - Deaths; }
};

// The free-for-all table's title, which the menu calls that mode by.
constexpr const char* kDeathmatchTitle = "DeathMatch";

constexpr int kNoLeader = -1;
// The last of the rows with the best score, unless all have it.
int FindScoreLeader(std::span<const ScoreRow> rows);

void DrawScoreTables();

// These write over what their panels have drawn.
void UpdateTeamScoresPanelA(InterfacePanel& panel);
void UpdateTeamScoresPanelB(InterfacePanel& panel);
void UpdateDeathmatchScoresPanel(InterfacePanel& panel);
