// The sample's fonts, icons, screens and texts.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

struct LevelPlan;

void AddFonts(Tree& tree);
// The two sheets of the panels and bars, the sights and the map's markers.
void AddIcons(Tree& tree);
void AddPortraits(Tree& tree);
// The loading screen and the two result banners.
void AddScreens(Tree& tree);

// The dialogue file and all that goes with the levels' stories, in a tree that has the models which they place.
void AddStories(Tree& tree);
// The picture behind a level's mission text and results.
void AddBriefingBackdrop(Tree& tree, int level, std::string_view title);
void AddMissionMap(Tree& tree, const LevelPlan& plan);
// Map units, in which every marker is 16 wide, to one of the level's world units.
float MapScale(const LevelPlan& plan);

} // namespace sample
