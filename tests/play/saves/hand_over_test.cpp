// The in-game menu over a running level.
#include "game/flow/menu_app.h"
#include "game/flow/restart.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "host/controls.h"
#include "host/files.h"
#include "host/graphics/display.h"
#include "host/graphics/hardware.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "play/saves/menu_script.h"
#include "support/play.h"
#include "world/screen.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::ElementsAre;

// Without the keepalives a test can compare the whole list, order included.
std::vector<MessageId> SentIds(Play& play) {
    std::vector<MessageId> ids;
    for (const Message& message : play.TakeSent()) {
        if (message.Id != DP_KEEPALIVE) ids.push_back(message.Id);
    }
    return ids;
}

// Draws up to 30 frames until one is presented, then looks at a pixel near the top of the middle
// column. The mask drops the highest byte, so only the colour decides whether it is black.
bool ShowsTheWorld(Play& play) {
    const int before = host::PresentCount();
    // A back end may keep a level's first frames to itself.
    for (int frame = 0; frame < 30 && host::PresentCount() == before; ++frame) play.Frame();
    const host::CapturedPicture shown = host::CaptureDisplay();
    return host::PresentCount() > before && shown.Width == ScreenWidth &&
           (shown.At(ScreenWidth / 2, 10) & 0xffffff) != 0;
}

TEST(HandOver, TimeStandsStillInTheMenuAndAHeldEscIsWaitedFor) {
    Play play(1);
    // Clears away what the start of the level sent, so that the list further down holds only the
    // menu's messages.
    play.TakeSent();
    // Declared outside the callback because a jthread joins when it is destroyed. Inside, it would
    // hold up the open menu until the key was let go.
    std::jthread finger;
    ScriptMenu("", [&] {
        EXPECT_TRUE(TimeFrozen);
        host::NoteKey(host::Key::Escape, true);
        // The key has to be let go by another thread, since this one is inside MenuApp until then.
        finger = std::jthread([] {
            host::Sleep(2.5);
            host::NoteKey(host::Key::Escape, false);
        });
    });
    EXPECT_EQ(MenuApp(MenuMode::InGame), MenuResult::Continue);
    // MenuApp may not return while Esc is still down, or the game would see the same press.
    EXPECT_FALSE(host::AnyControlHeld());
    EXPECT_THAT(SentIds(play), ElementsAre(37, 48, 35));

    // No script is set here: the call has to return by itself and send nothing.
    EXPECT_EQ(MenuApp(MenuMode::InGame), MenuResult::Continue) << "too soon to open again";
    EXPECT_THAT(SentIds(play), ElementsAre());
    EXPECT_TRUE(ShowsTheWorld(play));
}

TEST(HandOver, SavesWithAPictureAndLoadsInPlace) {
    Play play(1);
    play.Run(10);
    const Vec3 saved = play.Body().Position.R;
    // Third item, then second row. Slots count from 0, so this writes sg1.
    ScriptMenu("vv\nv\n");
    EXPECT_EQ(MenuApp(MenuMode::InGame), MenuResult::SaveSlot);
    const Bytes picture = host::ReadFile("MENU\\sg_sg1.tga").value();
    // A TGA header of 18 bytes and 80 by 60 pixels of 3 bytes make 14418.
    EXPECT_EQ(picture.size(), 18u + 80 * 60 * 3);

    play.Run(40, {.Forward = kFullMove});
    // The hero must be well away from the saved place, or the check after loading would prove
    // nothing.
    ASSERT_GT(Distance(play.Body().Position.R, saved), 20);
    // A dead hero makes the save be refused, and the picture must then stay as it was.
    play.Hero().Health = 0;
    DirectStartGame(MenuResult::SaveSlot);
    EXPECT_EQ(host::ReadFile("MENU\\sg_sg1.tga"), picture) << "a refused save keeps the slot's picture";

    Play::PassTime(1);    // the menu does not open again at once
    ScriptMenu("vv\n\n"); // the dead are offered no saving
    EXPECT_EQ(MenuApp(MenuMode::InGame), MenuResult::LoadSlot);
    EXPECT_LT(Distance(play.Body().Position.R, saved), 1);
    EXPECT_GT(play.Hero().Health, 0);
}

TEST(HandOver, AFocusThatCameBackDuringTheMenuIsNotLost) {
    Play play(1);
    host::NoteFocus(false);
    // The focus is lost before the menu opens and returns while it is up; Esc then closes it.
    ScriptMenu("\33", [] { host::NoteFocus(true); });
    MenuApp(MenuMode::InGame);
    EXPECT_TRUE(AppActive);
    EXPECT_TRUE(ShowsTheWorld(play));
}

TEST(HandOver, TheProgramCanEndWhileTicksRunBehindTheMenu) {
    const ScratchTree home; // the dying processes leave their trees in it
    // Set before the death tests, whose child processes inherit it and make their trees there.
    setenv("TMPDIR", home.Path().c_str(), 1);
    // The whole body runs in the child process of a death test, so the level, the handlers and the
    // menu all end with it.
    const auto openMenu = [](void (*disturb)(Play&)) {
        Play play(kFirstNetworkLevel);
        InstallExitHandlers();
        ScriptMenu("", [&] { disturb(play); });
        MenuApp(MenuMode::InGame);
    };
    EXPECT_EXIT(openMenu([](Play&) { host::RequestClose(); }), testing::ExitedWithCode(0), "");
    // The message carries no body. The ticks that go on behind the menu of a network level receive
    // it and end the program with an error.
    EXPECT_EXIT(openMenu([](Play& play) { play.Send(DP_NEWREDPLAYER); }), testing::ExitedWithCode(1),
                "Varnok: DP_NEWREDPLAYER size error");
}

TEST(HandOver, AnSst96BoardIsAlwaysDrivenThroughGlide) {
    Play play({.Prepare = [] {
        host::Hardware().GlideBoardType = 1;
        EditMenuState([](MenuState& state) {
            // The cast assigns only the video part of the options and leaves the others alone.
            // Video fields that are not listed take their defaults.
            static_cast<VideoOptions&>(state.Options) = {.ScreenResX = 800, .ScreenResY = 600, .BPP = 32};
        });
    }});
    EXPECT_EQ(std::tuple(Options.Renderer, ScreenWidth, ScreenHeight, Options.BPP),
              std::tuple(RendererKind::Glide, 640, 480, 16));
    EXPECT_TRUE(ShowsTheWorld(play));
}

} // namespace
