// The real programs, which replace one another from the intro to the credits.
#include "base/text.h"
#include "game/flow/level.h"
#include "support/person.h"
#include "support/play.h"

#include <gmock/gmock.h>

namespace {

TEST(Campaign, LeadsFromTheIntroThroughAllLevelsToTheCredits) {
    const ScratchTree tree;
    tree.CopySampleTree();
    EditMenuState([](MenuState& state) { state.Options.DetailLevel = 0; });
    Person person;
    person.Await("Smack w=");
    person.UseStartMenu("Return Return");
    person.Await("LEVEL1\\");
    for (int level = 1; level <= kLastCampaignLevel; ++level) {
        person.SkipBriefing();
        person.WinLevel();
        // The last level has no next one, so there the loop goes straight on to wait for the
        // credits. After level 1 the awaited text is LEVEL2\.
        if (level < kLastCampaignLevel) person.PressUntil("space", Format("LEVEL%d\\", level + 1));
    }
    person.Await("credits.smk");
    person.Await("Save LangInx");
    person.UseMenu("Up Return");
    EXPECT_EQ(person.Screen.WaitForExit(), 0);

    const MenuState state = ReadMenuState(kMenuInfoFile);
    // Entries count from 0 and levels from 1, so entry 0 stands for level 1 and a failure prints
    // the level's own number.
    for (int level = 0; level < kLastCampaignLevel; ++level) EXPECT_NE(state.LevelsDone[level], 0) << level + 1;
}

} // namespace
