// The dialogue file, and each level's mission text, result template, fly-through and map objects.
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/dialogue/text_window.h"
#include "sample_data/interface/interface.h"
#include "sample_data/levels/levels.h"
#include "sample_data/media/media.h"

namespace sample {
namespace {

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

std::string DialogueEntry(std::string_view name, std::string_view text) {
    std::string entry = "Filename: " + std::string(name) + "\n";
    for (const char* language : kLanguages) entry.append(language).append(": ").append(text).append("\n");
    return entry;
}

std::string InAllLanguages(const std::string& text) {
    std::string file;
    for (const char* language : kLanguages) file += Format("// %s\n%s\n", language, text.c_str());
    return file;
}

std::string ShotLineName(const LevelPlan& plan, size_t shot) { return Format("bh%d_%zu", plan.Number, shot + 1); }

bool IsCampaignLevel(const LevelPlan& plan) { return plan.Number < kFirstNetworkLevel; }

Story CompleteStory(const LevelPlan& plan) {
    Story story = plan.Story;
    if (!IsCampaignLevel(plan)) return story;
    if (story.Title.empty()) story.Title = Format("Sector %d", plan.Number);
    if (story.Orders.empty()) story.Orders = "Scout the sector and deal with whatever you find there.";
    if (story.Objectives.empty()) story.Objectives = {"Secure the sector"};
    if (story.Shots.empty() && !plan.Objects.empty()) {
        story.Shots = {{plan.Objects.back().Name, "This is the ground you will be crossing. Stay alert."}};
    }
    return story;
}

std::string MissionText(const LevelPlan& plan, const Story& story) {
    std::string text = "ORDERS\n\n" + story.Orders + "\n\nOBJECTIVES\n\n";
    for (const std::string& objective : story.Objectives) {
        text += Format("-%c%s\n", TextCode::kHangingIndent, objective.c_str());
    }
    return plan.Number == 1 ? text + kControlsPage : text;
}

std::string ResultTemplate(const Story& story) {
    std::string text = "REPORT ON MISSION *#\n\n";
    for (const std::string& objective : story.Objectives) {
        text += Format("%c %s\n", TextCode::kHangingIndent, objective.c_str());
    }
    return text + kResultFigures;
}

std::string FlyThrough(const LevelPlan& plan, const Story& story) {
    std::string text;
    for (size_t i = 0; i < story.Shots.size(); ++i) {
        const Shot& shot = story.Shots[i];
        text += Format("Text:%s\nName:%s\nDist:%g\nYaw:%g\nPitch:%g\n", ShotLineName(plan, i).c_str(),
                       shot.Target.c_str(), shot.Stand.Distance, shot.Stand.Yaw, shot.Stand.Pitch);
    }
    return text;
}

std::string MapObjects(const LevelPlan& plan, const Story& story) {
    std::vector<MapObject> objects = story.MapObjects;
    for (const Placement& vehicle : plan.Vehicles) objects.push_back({vehicle.Name, "transport"});
    if (!IsCampaignLevel(plan)) objects.insert(objects.end(), {{"flaga", "team1flag"}, {"flagb", "team2flag"}});

    std::string text;
    for (const MapObject& object : objects) text += Format("Name:%s\nType:%s\n", object.Target.c_str(), object.Marker);
    return text;
}

std::vector<SpokenLine> SpokenLines(const LevelPlan& plan, const Story& story) {
    constexpr float kHeadquartersPitch = 105;
    std::vector<SpokenLine> lines = story.Lines;
    for (size_t i = 0; i < story.Shots.size(); ++i) {
        lines.push_back({ShotLineName(plan, i), story.Shots[i].Text, kHeadquartersPitch});
    }
    return lines;
}

void AddLevelFiles(Tree& tree, const LevelPlan& plan, const Story& story) {
    AddMissionMap(tree, plan, story);
    tree.AddText(LevelPath(plan, "mobjs.dat"), MapObjects(plan, story));
    if (!IsCampaignLevel(plan)) return;
    AddBriefingBackdrop(tree, plan.Number, story.Title);
    tree.AddText(LevelPath(plan, "mission.dat"), InAllLanguages(MissionText(plan, story)));
    tree.AddText(LevelPath(plan, "endbrf.dat"), InAllLanguages(ResultTemplate(story)));
    tree.AddText(LevelPath(plan, "brief.dat"), FlyThrough(plan, story));
}

} // namespace

void AddStories(Tree& tree) {
    std::string dialogue = Format("Languages:%zu\n", std::size(kLanguages));
    for (const auto& [name, text] : kUnspokenLines) dialogue += DialogueEntry(name, text);

    for (const LevelPlan& plan : LevelPlans()) {
        const Story story = CompleteStory(plan);
        AddLevelFiles(tree, plan, story);
        for (const SpokenLine& line : SpokenLines(plan, story)) {
            dialogue += DialogueEntry(line.Name, line.Text);
            AddSpokenLine(tree, line.Name, line.Text, line.Pitch);
        }
    }
    tree.AddText("dialogue.dat", dialogue);
}

} // namespace sample
