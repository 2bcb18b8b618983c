/*
 * Writes the main script of a level with objectives. C++ conditions and loops run while the script
 * is being written, whereas If, Set and Later put steps into it for the game to run. One script
 * variable per objective holds the number of targets left: "fallen" lowers it for Defeat, and
 * "watch", which polls, for Fetch and Reach. When all are at zero, "win" follows after a pause.
 */
#include "sample_data/levels/mission.h"

#include "base/fatal.h"
#include "base/text.h"
#include "sample_data/levels/levels.h"

#include <algorithm>

namespace sample {
namespace {

constexpr double kWatchSeconds = 0.5;
constexpr double kLastWordsSeconds = 4;
constexpr int kWon = 1;

// A target that nothing reports the end of would make a level that cannot be won.
int WantedNumber(const LevelPlan& plan, const std::string& name) {
    // "Officer1.100" gives 100. Without a dot, find returns npos and adding 1 wraps to 0, so the
    // whole name is parsed.
    const int number = ParseInt(std::string_view(name).substr(name.find('.') + 1));
    const auto copies =
        std::ranges::count(plan.Posts, name, &Post::Name) + std::ranges::count(plan.Objects, name, &Placement::Name);
    if (number < kFirstWanted || copies != 1) FatalError("Level %d cannot want %s", plan.Number, name.c_str());
    return number;
}

class MissionWriter : public ScriptBuilder {
public:
    explicit MissionWriter(const LevelPlan& plan) : Plan(plan) {
        // The variables must exist before the functions are written, since their bodies index
        // TargetsLeft.
        for (size_t i = 0; i < Plan.Objectives.size(); ++i) TargetsLeft.push_back(Variable());
        Function("startup", [&] { StartUp(); });
        Function("PrepareWorld", [&] {
            Say(OpeningLineName(Plan));
            Later(1, "watch");
        });
        Function("fallen", [&](Var who) { CountFallen(who); });
        Function("watch", [&] { Watch(); });
        Function("win", [&] {
            if (Plan.ClosingFilm) Call("ZOLShowCutscene", Plan.ClosingFilm);
            Call("ZOLEndGame", kWon);
        });
    }

private:
    void Say(const std::string& line) { Ask("ZOLPlayDlg", line, kOwn, 0, 1, 1); }
    int TargetCount(size_t objective) const { return static_cast<int>(Plan.Objectives[objective].Targets.size()); }

    // The sum stands for all the counts together, which relies on none of them falling below zero.
    // For no objectives it is true at once, so a Reach that comes first is open from the start.
    Value AreDone(size_t objectives) const {
        Value left = 0;
        for (size_t i = 0; i < objectives; ++i) left = left + TargetsLeft[i];
        return left == 0;
    }

    void StartUp() {
        SetUpScene(*this, Plan);
        for (size_t i = 0; i < TargetsLeft.size(); ++i) Set(TargetsLeft[i], TargetCount(i));
    }

    void CountTarget(size_t objective) {
        const Var left = TargetsLeft[objective];
        const std::string& reserve = Plan.Objectives[objective].Reserve;
        // This test must come before the count is lowered: for the farm's three guards it holds at
        // 3, so the reserve comes out with the first of them.
        if (!reserve.empty()) If(left == TargetCount(objective), [&] { Call("ZOLSpawnAI", reserve); });
        Set(left, left - 1);
        If(left == 0, [&] {
            Call("ZOLDoneObjective", static_cast<int>(objective) + 1, false);
            Say(PraiseLineName(Plan, objective));
            If(AreDone(TargetsLeft.size()), [&] { Later(kLastWordsSeconds, "win"); });
        });
    }

    void CountFallen(Var who) {
        for (size_t i = 0; i < TargetsLeft.size(); ++i) {
            if (Plan.Objectives[i].Goal != Goal::Defeat) continue;
            Value wanted = false;
            for (const std::string& name : Plan.Objectives[i].Targets)
                wanted = wanted || who == WantedNumber(Plan, name);
            If(wanted, [&] { CountTarget(i); });
        }
    }

    Value IsMet(size_t objective) {
        const std::string& target = Plan.Objectives[objective].Targets.front();
        if (Plan.Objectives[objective].Goal == Goal::Fetch) return Ask("ZOLPlayerHasItem", 0, target);
        const Var hero = Ask("ZOLGetPlayerInx", 0), place = Ask("ZOLGetProjectNr", target, -1);
        return AreDone(objective) && Ask("ZOLGetDistance", hero, place) < kGoalReach;
    }

    void Watch() {
        for (size_t i = 0; i < TargetsLeft.size(); ++i) {
            if (Plan.Objectives[i].Goal == Goal::Defeat) continue;
            // Without the outer test, an item still carried would be counted again at each poll.
            If(TargetsLeft[i], [&] { If(IsMet(i), [&] { CountTarget(i); }); });
        }
        Later(kWatchSeconds, "watch");
    }

    const LevelPlan& Plan;
    std::vector<Var> TargetsLeft; // by objective
};

} // namespace

std::string OpeningLineName(const LevelPlan& plan) { return Format("bh%dgo", plan.Number); }

std::string PraiseLineName(const LevelPlan& plan, size_t objective) {
    return Format("bh%ddone%zu", plan.Number, objective + 1);
}

// Returning the writer as its base drops Plan and TargetsLeft, which are no longer needed once the
// constructor has written the functions.
ScriptBuilder MissionScript(const LevelPlan& plan) { return MissionWriter(plan); }

} // namespace sample
