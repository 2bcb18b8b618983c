// Each campaign level's HiScores.dat.
#pragma once

#include <cstdint>

constexpr int kScoredLevels = 12;

// All -1 for a level that has not been played.
struct HiScores {
    int BestTime = -1;     // seconds
    int BestAccuracy = -1; // percent
    int BestScore = -1;
    int LastScore = -1;
};

HiScores ReadHiScores(int level);
void WriteHiScores(const HiScores& scores, int level);
void SetLastScore(int level, int score);
// For a new game: every last score becomes 0.
void ResetLevelScores();
// Over the levels from 1 to this one.
int64_t SumLastScores(int level);
