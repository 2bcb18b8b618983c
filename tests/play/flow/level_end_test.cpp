/*
 * Ends a level in several ways and checks which results screen comes up, what EndLevel answers and
 * what reaches the disk. The frame hook is replaced by one that records the debrief mode in Shown
 * and taps the answering key, and where the menu follows, a second thread quits it. Both have to
 * be in place before EndLevel is called, since that call waits for keys.
 */
#include "game/flow/level_end.h"
#include "game/flow/menu_library.h"
#include "game/interface/results/text_screens.h"
#include "host/clock.h"
#include "host/files.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/main_window.h"
#include "support/play.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

using host::Key;

namespace {

DebriefMode Shown = DebriefMode::None;

// In place of the frames: notes which screen the first of them would show, and answers it.
template <Key kKey>
void AnswerResults() {
    RenderFuncs.RenderFrameFunc = [] {
        // The exchange stores the current mode and yields the one before, so the tapping stops
        // once a mode has been seen.
        if (std::exchange(Shown, GetDebriefMode()) == DebriefMode::None) TapKey(kKey);
    };
}

// Quit is the menu's last entry.
std::jthread QuitTheMenuWhenItOpens() {
    // The destructor of a jthread requests a stop and joins, so the wait for a menu that fails to
    // open ends with the test.
    return std::jthread([](const std::stop_token& stop) {
        while (!IsMenuRunning() && !stop.stop_requested()) host::Sleep(0.05);
        host::Sleep(0.5);
        TapKey(Key::Up);
        TapKey(Key::Enter);
    });
}

bool IsLevelOneDone() { return ReadMenuState(kMenuInfoFile).LevelsDone[0] != 0; }

TEST(LevelEnd, ALostLevelWritesItsCachesAndOffersARestart) {
    Play play(1);
    EndGameStatus = 2;
    AnswerResults<Key::Space>();
    EXPECT_EQ(EndLevel(false), AfterLevel::Restart);
    EXPECT_EQ(Shown, DebriefMode::Fail);
    for (const char* cache :
         {"scrcache.bin", "acache.bin", "scache.bin", "ocache.bin", "texcache.bin", "faccache.bin"}) {
        EXPECT_TRUE(host::FileExists(LevelFile(cache))) << cache;
    }
}

TEST(ThreadedLevelEnd, TheCheatKeyWinsOnlyInGodMode) {
    Play play(1);
    TapKey(Key::F10);
    EXPECT_EQ(play.Frame(), PassResult::Playing);
    GodMode = true;
    TapKey(Key::F10);
    EXPECT_EQ(play.Frame(), PassResult::LevelOver);

    AnswerResults<Key::Escape>();
    const std::jthread quit = QuitTheMenuWhenItOpens();
    EXPECT_EQ(EndLevel(false), AfterLevel::Finish);
    EXPECT_EQ(Shown, DebriefMode::Success);
    EXPECT_TRUE(IsLevelOneDone());
}

TEST(ThreadedLevelEnd, TheDeadDoNotWinByLeavingThroughTheMenu) {
    Play play(1);
    EndGameStatus = 1;
    // Status 1 alone would count as a win; no health left has to outweigh it.
    play.Hero().Health = 0;
    AnswerResults<Key::Escape>();
    const std::jthread quit = QuitTheMenuWhenItOpens();
    EXPECT_EQ(EndLevel(false), AfterLevel::Finish);
    EXPECT_EQ(Shown, DebriefMode::Fail);
    EXPECT_FALSE(IsLevelOneDone());
}

} // namespace
