/*
 * Runs the main window on an offscreen shell and checks what its message handling does to global
 * state. The tests queue focus changes, motion and keys through the host layer, and these take
 * effect when messages are pumped or the keyboard is read. The fixture opens the shell for each of
 * its tests and expects a shutdown result of 0 afterwards. The input and timer tests at the end do
 * without the window.
 */
#include "base/text.h"
#include "game/flow/menu_state.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "host/controls.h"
#include "host/direct_input.h"
#include "platform/media/keyboard.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/timer.h"
#include "support/scratch_tree.h"
#include "support/shell.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class MainWindow : public testing::Test {
protected:
    MainWindow() {
        OpenOffscreenShell();
        // Drains what opening the shell has queued, so that a test sees only its own messages.
        PumpAllMessages();
    }
    ~MainWindow() override { EXPECT_EQ(ShutdownApp(), 0); }

    static void Focus(bool focused) {
        host::NoteFocus(focused);
        PumpAllMessages();
    }
    static void Type(std::string_view letters) {
        for (const char letter : letters) TapKey(Key::None, ToUpper(letter));
        PumpAllMessages();
    }

    ScratchTree Tree;
};

TEST_F(MainWindow, ParksTheFrameRoutineWhileInactive) {
    Focus(false);
    Focus(true);
    EXPECT_EQ(RenderFuncs.RenderFrameFunc, nullptr);

    // Static, because the callbacks below capture nothing.
    static std::string calls;
    const auto frame = +[] {};
    RenderFuncs = {.RenderFrameFunc = frame, .SuspendFunc = [] { calls += 's'; }, .ResumeFunc = [] { calls += 'r'; }};
    Focus(false);
    // A second loss in a row must not store the null pointer over the parked routine, or the
    // return of focus would have nothing to restore. The callbacks do run again, hence "ssrr".
    Focus(false);
    EXPECT_EQ(RenderFuncs.RenderFrameFunc, nullptr);
    Focus(true);
    Focus(true);
    EXPECT_EQ(RenderFuncs.RenderFrameFunc, frame);
    EXPECT_EQ(calls, "ssrr");
}

TEST_F(MainWindow, LosesNoMouseMotionBetweenPumpsOrAcrossRecentring) {
    RecenterCursor();
    for (int round = 0; round < 3; ++round) {
        host::NoteMotion(0, 0, -150, 7);
        PumpMessages();
        for (int i = 0; i < 500; ++i) host::NoteMotion(0, 0, -1, 0);
        PumpMessages();
        // The deltas add up over both pumps, -150 - 500 = -650. From the second round on, the 5
        // queued before the recentring counts too, which gives -645.
        EXPECT_EQ(MouseDeltaX, -650 + (round > 0 ? 5 : 0));
        EXPECT_EQ(MouseDeltaY, 7);
        host::NoteMotion(0, 0, 5, 0); // still in the queue when the cursor is put back
        RecenterCursor();
    }
}

// The steps share one match state and one GodMode, so their order matters. In "xplomplomvakid" the
// second p breaks the match without starting a new one, so nothing toggles; in "plomxplomvakid"
// the x takes the break and the whole word then counts.
TEST_F(MainWindow, TypedWordTogglesGodMode) {
    const std::pair<const char*, bool> kSteps[] = {
        {"plomvakid", true},   {"plomvakid", true}, // the key after a whole word only resets the match
        {"xplomvakid", false}, {"xplomplomvakid", false}, {"plomxplomvakid", true},
    };
    for (const auto& [letters, expected] : kSteps) {
        Type(letters);
        EXPECT_EQ(GodMode, expected) << letters;
    }
    // With RespawnMode on, the word leaves GodMode on instead of toggling it. The x uses up the
    // reset after the last whole word.
    RespawnMode = true;
    Type("xplomvakid");
    EXPECT_TRUE(GodMode);
}

TEST_F(MainWindow, OpeningAllLevelsBeforeTheMenuKeepsThePlayersOptions) {
    MenuState state;
    state.Options.CDVolume = 7;
    WriteMenuState(kMenuInfoFile, state);
    Type("gwindlebo");
    state = ReadMenuState(kMenuInfoFile);
    EXPECT_EQ(state.Options.CDVolume, 7);
    EXPECT_EQ(state.LevelsDone[127], 1);
    EXPECT_EQ(state.LevelsDone[128], 0);
}

TEST_F(MainWindow, KeyboardSeesShortTapsAndNothingWhileInactive) {
    // Pressed and released before the first read, yet that read must still report it.
    TapKey(Key::Escape);
    host::NoteKey(Key::Tab, true);
    ReadKeyboard();
    EXPECT_TRUE(KeyDown(Key::Escape));
    host::Sleep(0.1);
    ReadKeyboard();
    EXPECT_FALSE(KeyDown(Key::Escape));
    EXPECT_TRUE(KeyDown(Key::Tab));

    host::InputHardware.Keyboard.Present = false;
    host::NoteKey(Key::Tab, false);
    ReadKeyboard();
    EXPECT_TRUE(KeyDown(Key::Tab)) << "a lost keyboard keeps its last state";
    // Losing focus clears the keys at once, without another read.
    Focus(false);
    EXPECT_FALSE(KeyDown(Key::Tab));
    Focus(true);
    host::InputHardware.Keyboard.Present = true;
    ReadKeyboard();
    EXPECT_FALSE(KeyDown(Key::Tab));
}

TEST_F(MainWindow, WaitingForAKeyDoesNotSpin) {
    // std::clock counts processor time, so half a second of polling may use at most half of that;
    // the loop has to sleep somewhere.
    const std::clock_t start = std::clock();
    for (const double end = GetTime() + 0.5; GetTime() < end; PumpMessages()) ReadKeyboard();
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 0.25);
}

TEST(Input, OnlyTheKeyboardIsIndispensable) {
    host::InputHardware.Mouse.Cooperation = host::InputResult::InvalidParam;
    EXPECT_THAT(Printed([] { EXPECT_TRUE(InitInput()); }),
                testing::ContainsRegex("DIERR_INVALIDPARAM\n.*Fail set cooplevel\nlobby:Mouse not installed!"));
    // Undoes the first start, so that the second one begins anew.
    ReleaseInput();
    host::InputHardware.Keyboard.Present = false;
    EXPECT_THAT(Printed([] { EXPECT_FALSE(InitInput()); }), HasSubstr("keyboard createddevice failed!"));
    ReleaseInput();
}

TEST(Timer, TheFirstFrameTakesNoTime) {
    InitTimer();
    host::Sleep(0.02);
    UpdateFrameTime();
    EXPECT_EQ(FrameTime, 0);
    host::Sleep(0.02);
    UpdateFrameTime();
    EXPECT_GE(FrameTime, 0.02f);
    // The second frame must not include the pause before the first: with a clock started by
    // InitTimer, taking off 0.019 leaves no room for those 20 ms.
    EXPECT_LT(FrameTime, GetTime() - 0.019);
}

} // namespace
