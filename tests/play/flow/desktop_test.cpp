// The real programs, with keys and mouse from outside.
#include "base/text.h"
#include "host/files.h"
#include "support/desktop.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <utility>

namespace {

// One key press may be lost, so F12 is pressed up to 20 times with about three seconds of waiting
// for each. If no file ever appears, value() throws. The number must be that of the next shot the
// game will write.
Bytes TakeShot(const Desktop& desktop, int number) {
    const std::string name = Format("shot%d.tga", number);
    for (int tries = 0; tries < 20 && !host::FileExists(name); ++tries) {
        desktop.Press("F12", 0.5);
        for (int naps = 0; naps < 30 && !host::FileExists(name); ++naps) SleepSeconds(0.1);
    }
    return host::ReadFile(name).value();
}

// Counts bytes that differ by more than 8, so slight flicker is ignored: 30 such bytes in 1000
// give 0.03. A second shot shorter than the first throws.
double ChangedShare(const Bytes& a, const Bytes& b) {
    int changed = 0;
    for (size_t i = 0; i < a.size(); ++i) changed += std::abs(a[i] - b.at(i)) > 8;
    return static_cast<double>(changed) / static_cast<double>(a.size());
}

double ProcessorSeconds(int process) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) throw std::runtime_error("gone");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

TEST(Desktop, APersonPlaysTheFirstLevelAndClosesTheGame) {
    const ScratchTree tree;
    tree.CopySampleTree();
    Desktop desktop({"4711", "2"});
    for (const char* stage : {"Start Pre Briefing", "InitBriefing"}) {
        ASSERT_TRUE(desktop.WaitForOutput(stage)) << desktop.Output();
        desktop.Press("Escape", 1);
    }
    ASSERT_TRUE(desktop.WaitForOutput("TotalLoadTime")) << desktop.Output();
    const std::vector<int> children = desktop.Children();
    ASSERT_EQ(children.size(), 1u);
    SleepSeconds(3);

    int shots = 0;
    Bytes last = TakeShot(desktop, ++shots);
    const auto changeAfter = [&](const char* words) {
        desktop.Do(words);
        const Bytes before = std::exchange(last, TakeShot(desktop, ++shots));
        return ChangedShare(before, last);
    };
    // What changes with no input at all is the measure that each input must exceed by 0.03.
    const double idle = changeAfter("sleep 1");
    for (const char* words :
         {"keydown w sleep 2 keyup w sleep 1", "mousemove_relative 60 0 sleep 0.3 mousemove_relative 60 0 sleep 1",
          "keydown Left sleep 1 keyup Left sleep 1", "keydown F2 sleep 1 keyup F2 sleep 2"}) {
        EXPECT_GT(changeAfter(words), idle + 0.03) << words;
    }

    // Processor time, not time on the clock: a lobby that waits without spinning uses under a
    // tenth of this second.
    const double used = ProcessorSeconds(children[0]);
    SleepSeconds(1);
    EXPECT_LT(ProcessorSeconds(children[0]) - used, 0.1);

    kill(desktop.GameId(), SIGTERM);
    EXPECT_EQ(desktop.WaitForExit(), 0);
    // Signal 0 sends nothing and just asks whether the process still exists.
    EXPECT_NE(kill(children[0], 0), 0) << "the lobby is left behind";
}

} // namespace
