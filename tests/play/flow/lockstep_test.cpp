// The tick driver and the lobby link, with the test as the lobby.
#include "game/flow/level.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "platform/shell/timer.h"
#include "support/child.h"
#include "support/fatal.h"
#include "support/play.h"
#include "support/world_state.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>

using testing::HasSubstr;

namespace {

// The player count has to match the session's, or the tick that reads the record ends in "nPlayers
// diff".
const Bytes kIdleRecord = PackTickInput({.PlayerCount = 1});

// Only fills the pipe. The game takes the messages in when it next reads the link, so a test can
// line up any mixture before a call.
void SendRecords(Play& play, int records, int permits) {
    for (int i = 0; i < records; ++i) play.Send(DP_TICKINPUT, kIdleRecord);
    for (int i = 0; i < permits; ++i) play.Send(DP_TICKPERMIT);
}

// How many ticks one call runs.
int TicksRun() {
    // The counter moves on by one for each tick, so its difference is the number run.
    const int before = gPacketCounter;
    RunTicks(WorldTickCallback);
    return gPacketCounter - before;
}

std::string WorldAfterAStroll(int8_t side) {
    // Each stroll has a process of its own, so that the second starts from the same untouched
    // globals as the first; the world's state comes back as text.
    Child child([&] {
        Play play(1);
        play.Run(150, {.Forward = kFullMove});
        play.Run(50, {.Side = side, .Buttons = Button::Jump | Button::Fire});
        play.Run(200);
        Child::Report(DescribeWorld());
    });
    return child.NextReport(200).value_or("no report");
}

TEST(Lockstep, TheSameInputEndsInTheSameState) {
    const std::string first = WorldAfterAStroll(kFullMove);
    // Without this, two children that failed would both give "no report" and compare as equal.
    ASSERT_THAT(first, testing::StartsWith("tick="));
    EXPECT_EQ(FirstDifference(first, WorldAfterAStroll(kFullMove)), "");
    // The mirrored side step proves that the comparison can find a difference at all, and that it
    // begins with the hero.
    EXPECT_THAT(FirstDifference(first, WorldAfterAStroll(-kFullMove)), HasSubstr("human0."));
}

TEST(Lockstep, RunsOneTickForEachPermitAndCatchesUpWithABacklog) {
    Play play(1);
    // Of four records three run and one stays, although there were four permits. The next call
    // finds that record without a permit and leaves it.
    SendRecords(play, 4, 4);
    EXPECT_EQ(TicksRun(), 3) << "a level starts by catching up to one waiting record";
    EXPECT_EQ(TicksRun(), 0) << "and drops the permits";

    // Five records now wait for two permits. The first call runs two and leaves three; the second
    // has no permit but works the backlog off down to one.
    SendRecords(play, 4, 2);
    EXPECT_EQ(TicksRun(), 2);
    EXPECT_EQ(TicksRun(), 2) << "three records beyond the permits are too many";

    // The one waiting record uses up one of three permits. The two left over are kept, and run two
    // of the three records sent next; the last then waits for a permit.
    SendRecords(play, 0, 3);
    EXPECT_EQ(TicksRun(), 1) << "a permit without a record runs nothing";
    SendRecords(play, 3, 0);
    EXPECT_EQ(TicksRun(), 2);
    EXPECT_EQ(TicksRun(), 0);
}

TEST(Lockstep, FrozenTimeReadsButDoesNotTickAndTellsTheLobbyOnce) {
    Play play(1);
    // Empties the list of what was sent while the level started, so that the check at the end sees
    // only the freeze.
    play.TakeSent();
    FreezeTime();
    FreezeTime();
    SendRecords(play, 3, 3);
    EXPECT_EQ(TicksRun(), 0);
    // The empty pipe shows that the messages were taken in although no tick ran. Left unread, they
    // would fill it up and hold the lobby back.
    EXPECT_EQ(host::BytesInPipe(Lobby.ToGame.ReadEnd), 0u);
    play.Send(DP_REQUESTUNFREEZE);
    // The call that reads the request still runs nothing; the next runs two of the three kept
    // records. One request lifts both freezes.
    EXPECT_EQ(TicksRun(), 0);
    EXPECT_EQ(TicksRun(), 2);

    std::vector<MessageId> sent;
    for (const Message& message : play.TakeSent()) {
        // Keep-alives go out by the clock, so their number says nothing about the freeze.
        if (message.Id != DP_KEEPALIVE) sent.push_back(message.Id);
    }
    EXPECT_THAT(sent, testing::ElementsAre(DP_FROZEN, DP_UNFROZEN));
}

TEST(LobbyLink, AssemblesSplitMessagesAndPassesOverThoseItCannotUse) {
    Play play(1);
    // Were the length of one of these misjudged, the reader would lose its place in the stream and
    // not recognise the record that follows them.
    for (const uint8_t id : {19, 22, 31, 32, 41, 54, 69}) play.Send(MessageId{id}, Bytes(21, 0xff));
    play.Send(DP_GAMEFULL, Bytes(1025));
    for (const uint8_t byte : PackMessage({.Id = DP_TICKINPUT, .Payload = kIdleRecord})) {
        // Checked ahead of each byte, so a record cut off anywhere must count as none; only its
        // last byte makes it one.
        ASSERT_EQ(CountPendingTicks(), 0);
        play.SendBytes({&byte, 1});
    }
    EXPECT_EQ(CountPendingTicks(), 1);
    EXPECT_FALSE(SessionStopped());
}

TEST(LobbyLink, RefusesWhatIsOutOfRange) {
    Play play(1);
    // The buffers start as zeros, and each gets one byte that is out of range, so the refusal can
    // come from that byte alone.
    Bytes version(16), rebirth(81), status(66);
    version[14] = 3;
    rebirth[0] = 21;
    status[1] = 5;
    const std::tuple<MessageId, Bytes, const char*> cases[] = {
        {DP_TICKINPUT, Bytes(64), "cut short"},
        {DP_WANTTOJOIN, Bytes(11), "DP_WANTTOJOIN size error"},
        {DP_NEWPLAYER, Bytes(106), "DP_NEWPLAYER size error"},
        {DP_PARTINFO, Bytes(13), "SetPartInfo(NumOfParts == 0)"},
        {DP_PARTINFO, Bytes(14, 9), "does not exist"},
        {DP_PLAYERLEFT, {1}, "out of range"},
        {DP_PLAYERLEFT, {0}, "own player"},
        {DP_PLAYERITEMMESSAGE, {0, 2, 1, 0}, "a count exceeds"},
        {DP_PLAYERITEMMESSAGE, {0, 1, 0xff, 0xff}, "out of range"},
        {DP_PLAYERSTATUS, status, "a count exceeds"},
        {DP_REBIRTH, rebirth, "a count exceeds"},
        {DP_GAMEINFO, version, "Server version: 3 Your version: 2"},
    };
    for (const auto& [id, payload, text] : cases) {
        play.Send(id, payload);
        // One session takes all the cases, so a refused message must be out of the way before the
        // next is read, or its text would turn up again.
        EXPECT_THAT(FatalText(DispatchLobbyMessages), HasSubstr(text)) << int{id};
    }
    EXPECT_EQ(FatalText([&] { play.RunAll(1, {.PlayerCount = 2}); }), "nPlayers diff");
    EXPECT_EQ(FatalText([] { DP_SendMessage(0, DP_PARTINFO, Bytes(200)); }), "DP_SendMessage, out of message size");
}

TEST(LobbyLink, AFullRingIsALostConnection) {
    Play play(1);
    SendRecords(play, 511, 0);
    // Counting also moves the messages from the pipe into the ring. That fills it here, and makes
    // the one record more overflow inside the later call, whose output is captured.
    EXPECT_EQ(CountPendingTicks(), 511);
    EXPECT_FALSE(SessionStopped());
    SendRecords(play, 1, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(CountPendingTicks(), 511);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Lobby message 20: the tick ring is full\n"));
    EXPECT_EQ(SessionStopCode, SessionStop::RingFull);
    EXPECT_THAT(SessionStopText(), HasSubstr("Lost connection"));
}

TEST(LobbyLink, SaysWhichMessageItPassesOverForItsLength) {
    Play play(1);
    // The second case is a bare header: the id 99, then the length with its low byte first, 0x60 +
    // 0xea * 256 = 60000. The line has to appear though none of those bytes ever come.
    const std::pair<Bytes, const char*> cases[] = {
        {PackMessage({.Id = DP_TICKINPUT, .Payload = Bytes(1025)}), "Lobby message 20: 1025 bytes are more than 1024"},
        {{0, 0, 99, 0x60, 0xea}, "Lobby message 99: 60000 bytes are more than 1024"},
    };
    for (const auto& [bytes, text] : cases) {
        play.SendBytes(bytes);
        testing::internal::CaptureStdout();
        EXPECT_EQ(CountPendingTicks(), 0);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(text));
    }
}

TEST(LobbyLink, ASecondLeaveForTheVehiclesBuildsNoMore) {
    Play play(kFirstNetworkLevel);
    const int vehicles = nNotUsedPlayers();
    // The level's start has built the vehicles already. With none there, the equal counts at the
    // end would prove nothing.
    ASSERT_GT(vehicles, 0);
    play.Send(DP_CREATEVEHICLES);
    play.Send(DP_TICKINPUT, kIdleRecord);
    EXPECT_EQ(CountPendingTicks(), 1) << "the reader goes on past it";
    EXPECT_EQ(nNotUsedPlayers(), vehicles);
}

TEST(LobbyLink, FramesGoOnWithoutTicksWhenTheLobbyDies) {
    Play play(1);
    kill(Lobby.Process.Id, SIGKILL);
    // Gives the signal time to end the process before the frame looks at the link.
    host::Sleep(0.5);
    const int tick = gPacketCounter;
    EXPECT_EQ(play.Frame(), PassResult::Playing);
    EXPECT_EQ(SessionStopCode, SessionStop::LobbyGone);
    EXPECT_EQ(gPacketCounter, tick);
}

TEST(LobbyLink, TwentySecondsOfSilenceStopTheSession) {
    Play play(1);
    play.Run(1);
    play.TakeSent();
    const double heard = GetTime();
    // PassTime moves the game's clock by hand, so the twenty seconds take no real waiting. The
    // bound of 30 ends the loop if the silence goes unnoticed, and the steps of 0.05 are why the
    // time is checked to 0.1.
    for (; !SessionStopped() && GetTime() - heard < 30; Play::PassTime(0.05)) DispatchLobbyMessages();
    EXPECT_EQ(SessionStopCode, SessionStop::Silence);
    EXPECT_NEAR(GetTime() - heard, 20, 0.1);
    EXPECT_EQ(PlayFrame(), PassResult::Playing);
    const auto keepAlive = testing::Field(&Message::Id, DP_KEEPALIVE);
    EXPECT_THAT(play.TakeSent(), testing::Contains(keepAlive).Times(testing::AllOf(testing::Ge(18), testing::Le(20))));
}

TEST(Lockstep, TheGameDoesNotSpinWhileItWaitsForTheRealLobby) {
    const Play play({.RealLobby = true});
    const double start = host::Now();
    const std::clock_t used = std::clock();
    for (const int end = gPacketCounter + SecondsToTicks(3); gPacketCounter < end;) RunTicks(WorldTickCallback);
    // Processor time over elapsed time: 0.3 seconds of work in 3 seconds give 0.1, while a loop
    // that spins comes near 1.
    const double load = static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC / (host::Now() - start);
    RecordProperty("load", std::to_string(load));
    EXPECT_LT(load, 0.5) << "generous enough for an instrumented build";
}

TEST(FrameLoop, TheLevelIsLostFourSecondsAfterTheHerosDeath) {
    Play play(1);
    play.Hero().Health = 0;
    ASSERT_EQ(play.Frame(), PassResult::Playing);
    const int death = gPacketCounter;
    play.Run(140);
    while (play.Frame() == PassResult::Playing) ASSERT_LT(gPacketCounter, death + 200);
    // Four seconds at 36.4 ticks a second are 145.6, so the first whole tick past them is the
    // 146th. The last few are gone through frame by frame to catch it exactly.
    EXPECT_EQ(gPacketCounter, death + 146);
    EXPECT_EQ(EndGameStatus, 2);
}

} // namespace
