/*
 * Checks in which order queued calls and events run and what takes them out of the queue, by
 * letting the callbacks append to one shared text. RunUpTo sets the tick counter before it runs
 * the queue, so a test decides when time passes. The tests compare the whole text, so each needs
 * it empty at its start.
 */
#include "world/events.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

namespace {

std::string Log;

void Note(intptr_t letter) { Log += static_cast<char>(letter); }

void RunUpTo(int tick) {
    gPacketCounter = tick;
    RunEvents();
}

} // namespace

TEST(Events, RunByTickAndThenInTheOrderOfQueuing) {
    for (const char letter : {'A', 'B', 'C'}) AddTimedCall(100, Note, letter);
    AddTimedCall(101, Note, 'z');
    AddTimedCall(99, Note, 'a');
    RunUpTo(100);
    EXPECT_EQ(Log, "aABC");
    // The call for tick 101 is still waiting; once deleted, it must not show up at 200.
    EXPECT_EQ(nEventsUsed(), 1);

    DeleteAllEvents();
    RunUpTo(200);
    EXPECT_EQ(Log, "aABC");
}

TEST(Events, TheCurrentTickMeansTheNextButAPastOneRunsInTheSamePass) {
    const auto queueMore = [](intptr_t) {
        AddTimedCall(gPacketCounter, Note, 'n');
        AddTimedCall(gPacketCounter - 1, Note, 'p');
    };
    AddTimedCall(5, queueMore, 0);
    RunUpTo(5);
    EXPECT_EQ(Log, "p");
    RunUpTo(6);
    EXPECT_EQ(Log, "pn");
}

TEST(Events, GoWithTheirProjectOrTheRecordThatTheyCarry) {
    GetProject(); // the camera
    Project &doomed = GetProject(), &other = GetProject();
    for (Project* project : {&doomed, &other}) {
        AddTimedEvent(
            3, [](Project& target) { Log += std::to_string(target.ProInx); }, *project);
    }
    // With the camera at index 0, doomed is 1 and other is 2. Freeing doomed at tick 2 removes its
    // event for tick 3, but not the plain call that carries the same index as a mere number.
    AddTimedCall(
        2, [](intptr_t index) { FreeProject(Pro[index]); }, doomed.ProInx);
    AddTimedCall(
        3, [](intptr_t) { Log += "call"; }, doomed.ProInx);
    AddTimedCall(
        3, [](intptr_t) { Log += "stale"; }, reinterpret_cast<intptr_t>(&Log));
    DeleteTimedCallsWith(&Log);
    RunUpTo(3);
    EXPECT_EQ(Log, "2call");
}
