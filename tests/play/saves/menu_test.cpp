// The menu library's pages, as at start-up.
#include "game/flow/menu_library.h"
#include "game/flow/restart.h"
#include "host/controls.h"
#include "host/files.h"
#include "host/graphics/display.h"
#include "host/process.h"
#include "platform/shell/shutdown.h"
#include "play/saves/menu_script.h"
#include "support/fatal.h"
#include "support/play.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using enum MenuResult;

class MenuPages : public testing::Test {
protected:
    // Tree is a member and so exists before this body makes the folders. The menu offers only
    // levels that have one: 4 is the last of the campaign, 130 the one for network games.
    MenuPages() {
        for (const char* folder : {"LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL130"})
            std::filesystem::create_directory(folder);
        OpenOffscreenShell();
    }
    // Runs before the members are destroyed, so the tree is still there while the shell shuts
    // down.
    ~MenuPages() override { ShutdownApp(); }

    MenuResult Run(const std::string& script, std::function<void()> onOpen = {}) {
        ScriptMenu(script, onOpen);
        const MenuResult result = RunMenuWithUpdates(MenuMode::StartUp);
        // Read back from the file, so the tests judge what the menu wrote and not what it held in
        // memory.
        State = ReadMenuState(kMenuInfoFile);
        return result;
    }

    ScratchTree Tree;
    MenuState State;
};

// Going up from the first item reaches the last, which on every page but the main one is "Back". Above it, while a
// level of the tree is not open, stands the note that says when it opens.
TEST_F(MenuPages, OffersTheLevelsThatAreWonAndTheNext) {
    // Esc does nothing, Enter opens the levels, and three steps up pass "Back" and the note to
    // reach the last open level.
    EXPECT_EQ(Run("\33\n^^^\n"), StartLevel) << "there is no game for Esc to go back to";
    EXPECT_EQ(State.PlayInfo.Level, 1);
    // Levels 1 and 2 are marked as won, which opens 3.
    EditMenuState([](MenuState& state) { state.LevelsDone[0] = state.LevelsDone[1] = 255; });
    Run("\n^^^\n");
    EXPECT_EQ(State.PlayInfo.Level, 3);
    EditMenuState([](MenuState& state) { state.LevelsDone.fill(1); });
    Run("\n^^\n");
    EXPECT_EQ(State.PlayInfo.Level, 4) << "the last that has a folder, with no note after it";
}

TEST_F(MenuPages, OffersOnlySlotsThatHoldAGame) {
    // A save starts with its level number. The first slot is empty, the second names level 9,
    // which has no folder, and only the third can be loaded, so it is the first row on the page.
    // The lengths are given because the text contains zero bytes.
    const std::string_view slots[] = {"", {"\x9\0\0\0", 4}, {"\2\0\0\0", 4}};
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(host::WriteFile(SaveSlotFile(slot), AsBytes(slots[slot])));
    EXPECT_EQ(Run("v\n\n"), LoadSlot);
    EXPECT_EQ(State.PlayInfo.SaveSlot, 2);
}

TEST_F(MenuPages, JoiningTakesAnAddressANameAndATeam) {
    // With a bad address the page has no "Join", so the item before "Back" is the mode.
    EXPECT_EQ(Run("vv\n" + std::string(9, '\b') + "10.0.0.256^^\nvvv\b5\n\b\b\bAnnabel Leeway\nvv>v\n"), JoinGame);
    const PlayInfoRecord& info = State.PlayInfo;
    EXPECT_THAT(info.AddressA, testing::ElementsAre(10, 0, 0, 255));
    EXPECT_EQ(std::tuple(info.AddressFormA, info.PlayerName, info.Level, info.Mode, info.Team),
              std::tuple(true, "Annabel Le", 130, GameMode::Teams, 1));

    const MenuState before = State;
    // Changes things on the host page and leaves it with Esc. Two steps up then go past the first
    // item to the last, which is Quit.
    EXPECT_EQ(Run("v\nx^^^^>\33^^\n"), Quit);
    EXPECT_TRUE(State == before) << "a game that was not hosted leaves no trace";
}

TEST_F(MenuPages, OptionsKeepToWhatTheRendererHas) {
    // Five steps to the left bring the CD volume down to 0, where it stays.
    Run("^^^^\n>v<<<<<vvv\nvvvvv>>\33vvv\n");
    EXPECT_EQ(std::tuple(State.Options.WaveVolume, State.Options.CDVolume), std::tuple(160, 0));
    EXPECT_EQ(std::tuple(State.Options.ScreenResX, State.Options.ScreenResY), std::tuple(1024, 768));
    EXPECT_EQ(ReadInvertMouseSetting(), true);

    // One step to Glide and one back. The mode chosen above must survive the visit to a renderer
    // that cannot show it.
    Run("^^^^\nvvvvvvvv<>\33vvv\n");
    EXPECT_EQ(std::tuple(State.Options.Renderer, State.Options.ScreenResX, State.Options.ScreenResY),
              std::tuple(RendererKind::Direct3DHardware, 1024, 768))
        << "a renderer that cannot show the chosen mode leaves it for the next that can";

    // This time the menu is left with Glide chosen, so the state shows the mode that Glide falls
    // back to.
    Run("^^^^\nvvvvvvvv<\33vvv\n");
    EXPECT_EQ(std::tuple(State.Options.Renderer, State.Options.ScreenResX, State.Options.ScreenResY),
              std::tuple(RendererKind::Glide, 640, 480));

    LoadMenuInfo(); // as a game in Glide does
    SaveMenuInfo();
    // Back from Glide, the larger mode must return although the state was loaded and saved while
    // it said 640 by 480.
    Run("^^^^\nvvvvvvvv>\33vvv\n");
    EXPECT_EQ(std::tuple(State.Options.Renderer, State.Options.ScreenResX, State.Options.ScreenResY),
              std::tuple(RendererKind::Direct3DHardware, 1024, 768))
        << "nor does a game played in between";
}

TEST_F(MenuPages, TheMouseChoosesTheRowThatItIsOn) {
    const auto clickLitRow = [] {
        // Searches the middle column from the bottom up for the first pixel whose red is at least
        // 100 above its blue, which is the lower edge of the lit row.
        const host::CapturedPicture shown = host::CaptureDisplay();
        const int x = shown.Width / 2;
        int y = shown.Height - 1;
        while (y > 0 && host::RedOf(shown.At(x, y)) < host::BlueOf(shown.At(x, y)) + 100) --y;
        // The first row is lit; the click goes one row further down.
        const host::Rect area = host::PictureArea(shown.Width, shown.Height);
        // The click is scaled from the picture to the area it fills: with a picture 480 high in an
        // area 960 high that starts at 0, row 100 is clicked at 220.
        for (const bool down : {true, false}) {
            host::NoteButton(host::MouseButton::Left, down, area.Left + area.Width() / 2,
                             area.Top + (y + 10) * area.Height() / shown.Height);
        }
    };
    // The click comes before the keys. It opens the host page, where two steps up from the first
    // row reach the item before "Back".
    EXPECT_EQ(Run("^^\n", clickLitRow), HostGame);
}

TEST_F(MenuPages, AMissingLibraryIsNamed) {
    // The tree holds no menu library, so loading it has to fail.
    host::SetProgramFolder(Tree.Path());
    EXPECT_THAT(FatalText([] { RunMenuWithUpdates(MenuMode::StartUp); }), testing::HasSubstr("Menudll.dll"));
}

} // namespace
