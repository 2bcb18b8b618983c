// The text of a result screen: the level's template, filled in with how the mission went.
#pragma once

#include <string>

struct MissionResult {
    int Level = 0;
    bool Won = false;
    int Seconds = 0;
    int Accuracy = 0; // percent
    int Hits = 0;
};

int MissionScore(const MissionResult& result);
std::string FormatMissionTime(int seconds);

// Each "*" takes the next figure, and each "#" is a blank. Also enters the result in the level's high scores.
std::string FillEndBriefing(std::string text, const MissionResult& result);
