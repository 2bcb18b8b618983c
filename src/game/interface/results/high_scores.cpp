/*
 * Keeps each level's results as four numbers in a text file, which is read afresh on every call,
 * so a written score shows in the next read or sum.
 */
#include "game/interface/results/high_scores.h"

#include "base/text.h"
#include "host/files.h"
#include "world/data_files.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string ScoreFile(int level) { return Format("level%d\\HiScores.dat", level); }

} // namespace

HiScores ReadHiScores(int level) {
    const Bytes file = OpenDataFile(ScoreFile(level)).value_or(Bytes{});
    std::string_view text = AsText(file);
    HiScores scores;
    // The order of the lines in the file, which WriteHiScores must match.
    for (int* field : {&scores.BestTime, &scores.BestAccuracy, &scores.BestScore, &scores.LastScore}) {
        const std::optional<int> value = TakeInt(text);
        // One missing number discards them all, so no half-read scores get out.
        if (!value) return {};
        *field = *value;
    }
    return scores;
}

void WriteHiScores(const HiScores& scores, int level) {
    const std::string text =
        Format("%d\n%d\n%d\n%d\n", scores.BestTime, scores.BestAccuracy, scores.BestScore, scores.LastScore);
    if (!WriteDataFile(ScoreFile(level), AsBytes(text))) {
        std::fprintf(stderr, "Could not write the scores to %s\n", ScoreFile(level).c_str());
    }
}

// A tree need not have every level.
void SetLastScore(int level, int score) {
    if (!host::FolderExists(Format("level%d", level))) return;
    // Reads first, so that the level's best results survive the write.
    HiScores scores = ReadHiScores(level);
    scores.LastScore = score;
    WriteHiScores(scores, level);
}

void ResetLevelScores() {
    for (int level = 1; level <= kScoredLevels; ++level) SetLastScore(level, 0);
}

int64_t SumLastScores(int level) {
    int64_t sum = 0;
    // An unplayed level's -1 counts as 0: last scores of 500, -1 and 700 add up to 1200.
    for (int earlier = 1; earlier <= level; ++earlier) sum += std::max(ReadHiScores(earlier).LastScore, 0);
    return sum;
}
