// The real programs with real keys, through everything that replaces the process.
#include "base/text.h"
#include "host/files.h"
#include "support/person.h"
#include "support/play.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace {

class Restart : public testing::Test {
protected:
    // Each test works on its own copy, so what the programs save or change there does not reach
    // the next test.
    Restart() { Tree.CopySampleTree(); }

    ScratchTree Tree;
};

TEST_F(Restart, ANewGameIsSavedQuitAndLoadedAgain) {
    {
        // The block ends the first program before the second starts, so the game can only come
        // back from the files.
        Person person;
        person.UseStartMenu("Up Up Return");
        person.Await("Try to play: \\cutscn\\credits.smk");
        person.Await("-END-");
        person.UseMenu("Return Return");
        person.SkipBriefing();
        // Third item, then second row: slot 1, whose files are checked below.
        person.UseGameMenu("Down Down Return Down Return");
        person.Await("looping sounds!");
        person.Quit();
    }
    EXPECT_TRUE(host::FileExists("sg1.dat") && host::FileExists("MENU\\sg_sg1.tga"));
    Person person;
    person.UseStartMenu("Down Return Return");
    person.Await("LoadGame() got");
    person.Quit();
}

TEST_F(Restart, ANewResolutionResumesTheGameOrStartsALostLevelAfresh) {
    // The keys move one resolution up each time they are used: first to 800 by 600, then to 1024
    // by 768.
    const std::string nextResolution = "Up Up Up Up Return Up Up Up Right Escape Escape";
    Person person({"4711", "2"});
    person.SkipBriefing();
    person.UseGameMenu(nextResolution);
    person.Await("ScreenResX=800 ScreenResY=600");
    person.Await("LoadGame() got");
    // The last number shows how the new process begins: 7 when it resumes the saved game, 2, as
    // given at the start of this test, when the level begins afresh.
    EXPECT_THAT(person.CommandLine(), testing::EndsWith(" 4711 7 "));

    // A level that has ended cannot be saved.
    person.WinLevel();
    person.UseGameMenu(nextResolution);
    person.Await("ScreenResX=1024 ScreenResY=768");
    EXPECT_THAT(person.CommandLine(), testing::EndsWith(" 4711 2 "));
}

TEST_F(Restart, WinningStartsTheNextLevelAndLeavesNothingBehind) {
    // With the same level twice, the two processes must hold the same.
    std::filesystem::remove_all("LEVEL2");
    std::filesystem::copy("LEVEL1", "LEVEL2");
    Person person({"4711", "2"});
    person.SkipBriefing();
    // Counted right after a briefing, as it is again in the second process, so that both counts
    // belong to the same moment.
    const auto descriptors = person.OpenDescriptors();
    const std::vector<int> oldLobby = person.Screen.Children();
    ASSERT_EQ(oldLobby.size(), 1u);

    person.WinLevel();
    person.PressUntil("space", "Before FreeAllChunkMemory");
    person.Await("LEVEL2\\");
    person.SkipBriefing();

    // Exactly one child may be left, and it must not be the one from before the win.
    EXPECT_THAT(person.Screen.Children(), testing::ElementsAre(testing::Ne(oldLobby[0])));
    // Signal 0 only asks whether the process exists. One that has ended but has not been waited
    // for still counts as existing, so this also needs it to have been collected.
    EXPECT_NE(kill(oldLobby[0], 0), 0);
    // The music's file is open only while it is being read.
    EXPECT_NEAR(person.OpenDescriptors(), descriptors, 1);
    // Index 0 is level 1, and 255 marks it as won.
    EXPECT_EQ(ReadMenuState(kMenuInfoFile).LevelsDone[0], 255);
}

} // namespace
