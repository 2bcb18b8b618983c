// The real game on the Glide back end.
#include "game/flow/display.h"
#include "game/flow/menu_app.h"
#include "host/messages.h"
#include "platform/media/cut_scene.h"
#include "support/play.h"
#include "support/scene.h"

#include <thread>

namespace {

// Draws the world anew before the capture, so the picture is not what a menu or film left on the
// display.
host::CapturedPicture Shown() {
    DisplayWorld();
    return host::CaptureDisplay();
}

void LeaveTheMenuAtOnce() {
    const std::jthread typist([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Escape is repeated because the menu may not be open yet for the first. The thread is
            // stopped and joined at the end of the scope, after MenuApp has returned.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            host::PostMessage({.Id = host::MessageId::KeyDown, .Key = host::Key::Escape});
        }
    });
    EXPECT_EQ(MenuApp(MenuMode::InGame), MenuResult::Continue);
}

class GlideLevel : public testing::TestWithParam<uint16_t> {};

TEST_P(GlideLevel, LooksTheSameAfterTheMenuAndACutScene) {
    Play play({.Prepare = [] {
        EditMenuState([](MenuState& state) {
            state.Options.Renderer = RendererKind::Glide;
            state.Options.ScreenResX = GetParam();
            // Keeps the screen at four to three: 512 by 384 and 640 by 480.
            state.Options.ScreenResY = GetParam() * 3 / 4;
            // A hint's box fades by the clock, which a busy machine lets run on through the menu and the film.
            state.Options.TextDisplay = false;
        });
    }});
    const host::CapturedPicture atTheStart = Shown();
    ASSERT_EQ(atTheStart.Width, GetParam());
    for (int i = 0; i < 40; ++i) play.Frame({.Forward = kFullMove});
    // The pause after the walk lets movement die down, since the pictures compared later should
    // differ by nothing but the menu and the film.
    play.Run(400);
    for (int i = 0; i < 20; ++i) play.Frame();
    const host::CapturedPicture before = Shown();
    // Shows that the measure does react to a changed view; otherwise the small differences below
    // would mean little.
    EXPECT_GT(WorstBlockDifference(before, atTheStart), 10);

    int shown = host::PresentCount();
    LeaveTheMenuAtOnce();
    // Proves that the menu did present frames, so the display was really used in between.
    EXPECT_GT(host::PresentCount(), shown);
    EXPECT_LT(WorstBlockDifference(Shown(), before), 2);

    shown = host::PresentCount();
    ShowInternalCutScene("logga.smk");
    // More than five frames, so the film has played and was not just skipped.
    EXPECT_GT(host::PresentCount(), shown + 5);
    EXPECT_LT(WorstBlockDifference(Shown(), before), 2);
}

INSTANTIATE_TEST_SUITE_P(AtWidth, GlideLevel, testing::Values(512, 640), testing::PrintToStringParamName());

} // namespace
