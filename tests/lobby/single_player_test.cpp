/*
 * Checks the lobby of a game without a network: what it sends at the start, how it paces its
 * ticks, and how keys and mouse reach them. The lobby tests drive a real process through FakeGame
 * and count or unpack the messages that come back. The last two tests call the input functions
 * directly, without a process. Ticks flow only after a test has sent DP_UNFROZEN.
 */
#include "host/clock.h"
#include "lobby/controls.h"
#include "lobby/fake_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using host::Key;

namespace {

int CountPermits(const std::vector<Message>& messages) {
    // A tick comes as two messages, its input and its permit, so counting the permits counts each
    // tick once.
    return static_cast<int>(std::ranges::count(messages, DP_TICKPERMIT, &Message::Id));
}

host::InputSample Holding(std::initializer_list<Key> keys) {
    host::InputSample sample;
    for (const Key key : keys) sample.Keys.set(static_cast<size_t>(key));
    return sample;
}

TEST(SinglePlayerLobby, OpensTheLevelWithoutASocketAndEndsWithItsGame) {
    FakeGame game;
    EXPECT_EQ(game.Receive()->Id, DP_CREATEVEHICLES);
    EXPECT_EQ(game.Receive()->Id, DP_NEWREDPLAYER);
    EXPECT_FALSE(game.Receive(0.2)) << "no ticks before time runs";
    for (const auto& file : std::filesystem::directory_iterator("/proc/" + std::to_string(game.Lobby.Id) + "/fd")) {
        // The lobby may have inherited sockets from whatever runs the tests. One that has the same
        // number in this process is taken for such a socket and does not count against the lobby.
        const bool inherited = std::filesystem::is_socket("/proc/self/fd" / file.path().filename());
        EXPECT_TRUE(!file.is_socket() || inherited) << file;
    }
    game.Close();
    EXPECT_EQ(game.Lobby.ExitCode, 0);
}

TEST(SinglePlayerLobby, KeepsItsRateAndDoesNotMakeUpForAPause) {
    FakeGame game;
    game.Await(DP_NEWREDPLAYER);
    // The second round starts after a pause of about a second. A lobby that made up for it would
    // send a whole second's permits too many, far beyond the tolerance.
    for (int round = 0; round < 2; ++round) {
        const double start = host::Now();
        game.Send(DP_UNFROZEN);
        int permits = CountPermits(game.Collect(2));
        game.Send(DP_FROZEN);
        const double expected = (host::Now() - start) * kTicksPerSecond;
        // Permits sent before the lobby saw DP_FROZEN may still be under way. They belong to the
        // measured time and are added.
        permits += CountPermits(game.Collect(1));
        EXPECT_NEAR(permits, expected, 5);
    }
}

TEST(SinglePlayerLobby, WaitsForAGameThatHasStoppedReading) {
    FakeGame game;
    game.Send(DP_UNFROZEN);
    host::Sleep(4);
    // The lobby must not have gone on writing for all four seconds. After the backlog has been
    // read, it has to resume.
    EXPECT_LT(CountPermits(game.Collect(0)), 90);
    game.Await(DP_TICKPERMIT);
}

TEST(SinglePlayerLobby, PassesOnATapShorterThanATickButNothingFromTheMenu) {
    FakeGame game;
    game.Send(DP_UNFROZEN);
    // Waits until ticks are really running, so that the tap falls between two of them.
    game.Await(DP_TICKINPUT);
    const auto jumpsAfterTap = [&] {
        // Press and release follow at once, so a lobby that only looked at the keys held at each
        // tick would miss the tap.
        host::PublishKey(static_cast<uint8_t>(Key::Space), true);
        host::PublishKey(static_cast<uint8_t>(Key::Space), false);
        int jumps = 0;
        // Twenty ticks leave time for the tap to get through. It may show in more than one of
        // them, so only a minimum is checked.
        for (int i = 0; i < 20; ++i) jumps += TickOf(game.Await(DP_TICKINPUT)).Players[0].Buttons.Has(Button::Jump);
        return jumps;
    };
    EXPECT_GE(jumpsAfterTap(), 1);
    host::PauseSharedInput(host::InputPause::InMenu, true);
    EXPECT_EQ(jumpsAfterTap(), 0);
}

TEST(Controls, MapKeysAndMouse) {
    const auto aimed = [](ButtonFlags buttons) { return buttons | Button::DirectAim; };
    // Full speed is 7, and with shift it is halved and cut to 3. Moving the mouse right gives a
    // negative turn, and 5000 downwards is held at 127.
    const std::pair<host::InputSample, PlayerInput> cases[] = {
        {Holding({Key::W, Key::D}), {.Side = -7, .Forward = 7, .Buttons = aimed({})}},
        {Holding({Key::S, Key::LeftShift}), {.Forward = -3, .Buttons = aimed({})}},
        {Holding({Key::LeftControl, Key::E, Key::Space}),
         {.Buttons = aimed(Button::Fire | Button::Use | Button::Jump)}},
        {Holding({Key::Digit0}), {.Buttons = aimed(KeyCodeButtons(11))}},
        {Holding({Key::R}), {.Buttons = aimed(KeyCodeButtons(12))}},
        {{.MouseX = 10, .MouseY = 5000}, {.Pitch = 127, .Turn = -13, .Buttons = aimed({})}},
    };
    for (const auto& [sample, expected] : cases) EXPECT_EQ(ReadControls(sample), expected);
}

TEST(Controls, MergingKeepsTapsAndAddsUpAiming) {
    const PlayerInput earlier{.Turn = 100, .Forward = 7, .Buttons = KeyCodeButtons(3) | Button::Fire};
    // The turns add up to 200 and are held at 127. Forward is not kept from the earlier input: the
    // later 0 replaces the 7.
    EXPECT_EQ(MergeInputs(earlier, {.Turn = 100}), (PlayerInput{.Turn = 127, .Buttons = earlier.Buttons}));
    // A later key code replaces the earlier one. Merging the bits of 3 and 4 would give 7, which
    // is another key.
    EXPECT_EQ(KeyCodeOf(MergeInputs(earlier, {.Buttons = KeyCodeButtons(4)}).Buttons), 4);
}

} // namespace
