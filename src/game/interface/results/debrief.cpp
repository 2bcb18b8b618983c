/*
 * Turns a level's template into the text of its result screen and enters the result in the high
 * scores. FillEndBriefing first settles the blanks and the objective marks, then records the
 * result, and last fills in the figures. The Fill calls run in the order of the template's
 * placeholders, so neither can be reordered alone.
 */
#include "game/interface/results/debrief.h"

#include "base/math.h"
#include "base/text.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/dialogue/text_window.h"
#include "game/interface/results/high_scores.h"

#include <algorithm>

namespace {

constexpr char kPlaceholder = '*';

// Fills the placeholders of a template from first to last. Figures for which none is left are dropped.
class Form {
public:
    // Edits the caller's string in place, so that string must outlive the form.
    explicit Form(std::string& text) : Text(text) {}

    // The value takes up the blanks after its placeholder, and pushes anything else aside.
    void Fill(const std::string& value) {
        // The search goes on from the end of the last value. Once it fails, At stays at npos and
        // later calls do nothing.
        At = Text.find(kPlaceholder, At);
        if (At == Text.npos) return;
        // The placeholder and the blanks after it. In "*   |" the room is 4, so "85%" gives "85%
        // |" and the bar stays put; "*|" becomes "85%|".
        const size_t room = std::min(Text.find_first_not_of(' ', At + 1), Text.size()) - At;
        Text.replace(At, std::min(room, value.size()), value);
        At += value.size();
    }

    // Changes the colour from the end of the line last filled.
    void EndLineWith(char colourCode) {
        if (At == Text.npos) return;
        const size_t end = std::min(Text.find('\n', At), Text.size());
        // A blank at the end of the line gives its place to the code, so the line grows only when
        // there is none. Needs a Fill before it, or there might be no character before the end.
        const size_t blank = Text[end - 1] == ' ' ? 1 : 0;
        Text.replace(end - blank, blank, 1, colourCode);
    }

private:
    std::string& Text;
    size_t At = 0;
};

void TickOffObjectives(std::string& text, bool won) {
    int objective = 0;
    // Marks before the first placeholder are left alone. Those after it are numbered from 0.
    for (size_t at = text.find(kPlaceholder); at < text.size(); ++at) {
        if (text[at] != TextCode::kHangingIndent) continue;
        text[at] = IsObjectiveDone(objective++) || won ? TextCode::kDoneObjective : TextCode::kOpenObjective;
    }
}

// A failed mission can improve only the score.
HiScores RecordResult(const MissionResult& result) {
    // Shown as "100:00 min". It replaces the -1 of an unplayed level, which would otherwise win
    // every comparison by min.
    constexpr int kUnbeatenTime = 6000;
    HiScores scores = ReadHiScores(result.Level);
    if (scores.BestTime < 0) scores.BestTime = kUnbeatenTime;
    scores.BestAccuracy = std::max(scores.BestAccuracy, 0);
    if (result.Won) {
        scores.BestTime = std::min(scores.BestTime, result.Seconds);
        scores.BestAccuracy = std::max(scores.BestAccuracy, result.Accuracy);
    }
    scores.LastScore = MissionScore(result);
    scores.BestScore = std::max(scores.BestScore, scores.LastScore);
    WriteHiScores(scores, result.Level);
    return scores;
}

std::string Percent(int value) { return std::to_string(value) + "%"; }
std::string Points(int64_t value) { return std::to_string(value) + " pts"; }

} // namespace

// Winning pays for speed, losing for holding out.
int MissionScore(const MissionResult& result) {
    // Keeps the division below from a zero time.
    const int seconds = std::max(result.Seconds, 1);
    const double level = result.Level, accuracy = result.Accuracy, hits = result.Hits;
    // Level 3 lost after 100 seconds with 50% and 20 hits: 75 + 3 * (50 + 200) = 825.
    if (!result.Won) return ToInt(std::min(std::floor(0.75 * seconds), 1000 * level) + level * (accuracy + 10 * hits));
    const int pace = 10000 / seconds;
    // Level 2 won in 120 seconds with the same: the pace is 83, so 2 * (6889 + 1000 + 700) =
    // 17178.
    return ToInt(level * (pace * pace + 1000 + 10 * (accuracy + hits)));
}

std::string FormatMissionTime(int seconds) { return Format("%02d:%02d min", seconds / 60, seconds % 60); }

std::string FillEndBriefing(std::string text, const MissionResult& result) {
    // Must come before the filling, since Fill counts the blanks after a placeholder as room.
    std::ranges::replace(text, '#', ' ');
    // A text without figures also leaves the high scores untouched.
    if (text.find(kPlaceholder) == text.npos) return text;
    TickOffObjectives(text, result.Won);
    const HiScores scores = RecordResult(result);

    Form form(text);
    form.Fill(std::to_string(result.Level));
    form.Fill(FormatMissionTime(result.Seconds));
    form.Fill(Percent(result.Accuracy));
    form.Fill(Points(scores.LastScore));
    // Greys the best time and accuracy, which a failed mission can't change.
    if (!result.Won) form.EndLineWith(TextCode::kGrey);
    form.Fill(FormatMissionTime(scores.BestTime));
    form.Fill(Percent(scores.BestAccuracy));
    if (!result.Won) form.EndLineWith(TextCode::kWhite);
    form.Fill(Points(scores.BestScore));
    // Reads the files again, so it includes the score that RecordResult has just written.
    form.Fill(Points(SumLastScores(result.Level)));
    return text;
}
