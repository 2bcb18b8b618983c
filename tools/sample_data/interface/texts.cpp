// The dialogue file, and each level's mission text, result template, fly-through and map objects.
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/dialogue/text_window.h"
#include "sample_data/interface/interface.h"
#include "sample_data/levels/levels.h"
#include "sample_data/media/media.h"

#include <algorithm>

namespace sample {
namespace {

// Turns the level plans into the text files that the game reads. AddStories walks the plans once:
// AddLevelFiles writes the files of each level, while the lines of all levels gather in one string
// that becomes dialogue.dat at the end. A line's name is what ties things together: the dialogue
// entry, the recorded sound and the fly-through all refer to it, so each name comes from a single
// function. Network levels get a map, its objects and a title, but no briefing and no speech.
constexpr float kHeadquartersPitch = 105; // hertz

// The same English serves in every column.
constexpr const char* kLanguages[] = {"ENG", "ITA", "SPA", "FRA", "GER"};

// The key hints, and the subtitles of the videos, each part of which is followed by its seconds.
constexpr std::pair<const char*, const char*> kUnspokenLines[] = {
    {"PSPCNP", "Press SPACE to turn to the next page"},
    {"PESCCO", "Press ESC to go on to the briefing"},
    {"PSPCNB", "Press SPACE to fly to the next point"},
    {"PESCSM", "Press ESC to start the mission now"},
    {"PSPCRM", "Press SPACE to try the mission again"},
    {"PSPCNM", "Press SPACE to start the next mission"},
    {"PESCMM", "Press ESC to go back to the main menu"},
    {"m1c2", "The boat left at first light.<1.5>From here on you walk.<2>"},
    {"m1c4", "The first mission is over.<1.5>More orders will follow.<2>"},
};

constexpr char kControlsPage[] = "@FIELD NOTES\n\n"
                                 "Walk over a thing to pick it up. Weapons come with a little ammunition.\n\n"
                                 "Hold TAB for the map. It marks your objectives and the vehicles you can use.\n\n"
                                 "F1 to F4 change the view. ESC opens the menu, where you can save the game and see "
                                 "the keys.";

// The figures stand in the order in which the game fills them in.
constexpr char kResultFigures[] = "\nTime              *#########\n"
                                  "Accuracy          *####\n"
                                  "Score             *###########\n\n"
                                  "Best time         *#########\n"
                                  "Best accuracy     *####\n"
                                  "Best score        *###########\n\n"
                                  "Campaign total    *###########";

// An entry is one line with the name and then one line per language, such as "ENG: " and the text.
// A line break inside the text would therefore split the entry.
std::string DialogueEntry(std::string_view name, std::string_view text) {
    std::string entry = "Filename: " + std::string(name) + "\n";
    for (const char* language : kLanguages) entry.append(language).append(": ").append(text).append("\n");
    return entry;
}

// Repeats the whole text under a heading for each language, "// ENG" first.
std::string InAllLanguages(const std::string& text) {
    std::string file;
    for (const char* language : kLanguages) file += Format("// %s\n%s\n", language, text.c_str());
    return file;
}

// Both FlyThrough and SpokenLines call this, so a shot finds its line. Shots count from 1 in the
// name: the first of level 3 is "bh3_1".
std::string ShotLineName(const LevelPlan& plan, size_t shot) { return Format("bh%d_%zu", plan.Number, shot + 1); }

bool IsCampaignLevel(const LevelPlan& plan) { return plan.Number < kFirstNetworkLevel; }

std::string MissionText(const LevelPlan& plan) {
    std::string text = "ORDERS\n\n" + plan.Story.Orders + "\n\nOBJECTIVES\n\n";
    for (const Objective& objective : plan.Objectives) {
        text += Format("-%c%s\n", TextCode::kHangingIndent, objective.Text.c_str());
    }
    // Only the first mission carries the controls page, which opens with "@" and so starts on a
    // page of its own.
    return plan.Number == 1 ? text + kControlsPage : text;
}

std::string ResultTemplate(const LevelPlan& plan) {
    // The mission's number is the first field to be filled in, so it has to stay ahead of those in
    // kResultFigures.
    std::string text = "REPORT ON MISSION *#\n\n";
    for (const Objective& objective : plan.Objectives) {
        text += Format("%c %s\n", TextCode::kHangingIndent, objective.Text.c_str());
    }
    return text + kResultFigures;
}

std::string FlyThrough(const LevelPlan& plan) {
    std::string text;
    for (size_t i = 0; i < plan.Story.Shots.size(); ++i) {
        const Shot& shot = plan.Story.Shots[i];
        // "Text" holds the name of a dialogue line, not the words. A shot that keeps the default
        // stand gives Dist:320, Yaw:0.5 and Pitch:-0.35.
        text += Format("Text:%s\nName:%s\nDist:%g\nYaw:%g\nPitch:%g\n", ShotLineName(plan, i).c_str(),
                       shot.Target.c_str(), shot.Stand.Distance, shot.Stand.Yaw, shot.Stand.Pitch);
    }
    return text;
}

const char* MarkerOf(Goal goal) {
    // Any goal other than Defeat and Fetch is marked as an exit, and a newly added one would be
    // too.
    return goal == Goal::Defeat ? "bombthis" : goal == Goal::Fetch ? "interestingstuff" : "exit";
}

std::string MapObjects(const LevelPlan& plan) {
    std::string text;
    const auto mark = [&](const std::string& name, const char* marker) {
        text += Format("Name:%s\nType:%s\n", name.c_str(), marker);
    };
    for (const Objective& objective : plan.Objectives) {
        // A target named by two objectives is listed twice.
        for (const std::string& target : objective.Targets) mark(target, MarkerOf(objective.Goal));
    }
    // The game draws the player's own marker first, so one that stands at the start would hide it.
    constexpr float kMarkerWidth = 16;
    const float scale = MapScale(plan);
    const auto isAtStart = [&](Spot spot) {
        const auto near = [&](Spot start) {
            // Height is left out, as the map is flat. The distance is compared in map units: at a
            // scale of 0.1, a vehicle 150 away from a start comes to 15 and is dropped, one 170
            // away comes to 17 and is listed.
            return Length(Vec3{spot.X - start.X, 0, spot.Z - start.Z}) * scale < kMarkerWidth;
        };
        // The starts of both teams count, since the same file serves whichever side the player is
        // on.
        return std::ranges::any_of(plan.TeamAStarts, near) || std::ranges::any_of(plan.TeamBStarts, near);
    };
    for (const Placement& vehicle : plan.Vehicles) {
        if (vehicle.Name != "aibird" && !isAtStart(vehicle.Where)) mark(vehicle.Name, "transport");
    }
    if (IsCampaignLevel(plan)) return text;
    mark("flaga", "team1flag");
    mark("flagb", "team2flag");
    return text;
}

// The second letter of a line's name picks the portrait; "h" is headquarters.
std::vector<Named<std::string>> SpokenLines(const LevelPlan& plan) {
    // With no lines returned, AddStories adds neither dialogue nor sound for a network level.
    if (!IsCampaignLevel(plan)) return {};
    std::vector<Named<std::string>> lines{{OpeningLineName(plan), plan.Story.Opening}};
    for (size_t i = 0; i < plan.Objectives.size(); ++i) {
        lines.push_back({PraiseLineName(plan, i), plan.Objectives[i].Praise});
    }
    for (size_t i = 0; i < plan.Story.Shots.size(); ++i) {
        lines.push_back({ShotLineName(plan, i), plan.Story.Shots[i].Text});
    }
    return lines;
}

void AddLevelFiles(Tree& tree, const LevelPlan& plan) {
    AddMissionMap(tree, plan);
    tree.AddText(LevelPath(plan, "mobjs.dat"), MapObjects(plan));
    tree.AddText(LevelPath(plan, "title.txt"), plan.Story.Title); // for the menu's lists of levels
    // What follows belongs to the briefing and the report, which only campaign levels have.
    if (!IsCampaignLevel(plan)) return;
    AddBriefingBackdrop(tree, plan.Number, plan.Story.Title);
    tree.AddText(LevelPath(plan, "mission.dat"), InAllLanguages(MissionText(plan)));
    tree.AddText(LevelPath(plan, "endbrf.dat"), InAllLanguages(ResultTemplate(plan)));
    // This file holds names and numbers only, so it is not repeated for each language.
    tree.AddText(LevelPath(plan, "brief.dat"), FlyThrough(plan));
}

} // namespace

void AddStories(Tree& tree) {
    // The count comes from kLanguages, as do the lines of every entry, so a language added there
    // keeps the two in step.
    std::string dialogue = Format("Languages:%zu\n", std::size(kLanguages));
    // These get an entry but no sound from here, unlike the lines in the loop below.
    for (const auto& [name, text] : kUnspokenLines) dialogue += DialogueEntry(name, text);

    for (const LevelPlan& plan : LevelPlans()) {
        AddLevelFiles(tree, plan);
        for (const auto& [name, text] : SpokenLines(plan)) {
            dialogue += DialogueEntry(name, text);
            // The sound is stored under the same name as the entry just added, and all these lines
            // share one pitch.
            AddSpokenLine(tree, name, text, kHeadquartersPitch);
        }
    }
    tree.AddText("dialogue.dat", dialogue);
}

} // namespace sample
