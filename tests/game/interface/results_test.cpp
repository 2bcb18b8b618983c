/*
 * Tests what follows a mission: the debriefing text and its screen, the high score files, the hit
 * and time counters with their saved form, the choice of a leader and the loading screen. A
 * level's HiScores.dat holds four rows, for time, accuracy, best score and last score, and several
 * tests check the counters by what they leave there.
 */
#include "game/interface/briefing/mission_map.h"
#include "game/interface/interface.h"
#include "game/interface/loading_screen.h"
#include "game/interface/panels/score_tables.h"
#include "game/interface/results/debrief.h"
#include "game/interface/results/high_scores.h"
#include "game/interface/results/mission_stats.h"
#include "game/interface/results/text_screens.h"
#include "game/session/session.h"
#include "interface_fixture.h"

namespace {

using namespace std::string_literals;
using Results = InterfaceTest;

constexpr MissionResult kWon{.Level = 3, .Won = true, .Seconds = 125, .Accuracy = 40, .Hits = 20};
constexpr MissionResult kLost{.Level = 3, .Won = false, .Seconds = 125, .Accuracy = 40, .Hits = 20};
// A * takes the next value, and each # after it adds to the field's width: *### holds four
// characters, as in "40% ".
constexpr char kTemplate[] = "\xCF"
                             "L*#\xCF\xCF\n*#########\n*###\n*#########\n*#########\n*###\n*#########\n*";

TEST_F(Results, AWinFillsTheTemplateAndTheHighScores) {
    Put("level1\\HiScores.dat", "1\n2\n3\n500\n");
    // The total of 24500 is this mission's 24000 and the 500 in the last row of level 1's file.
    // Level 2 has no file and adds nothing.
    EXPECT_EQ(FillEndBriefing(kTemplate, kWon),
              "\xCF"
              "L3 \2\2\n02:05 min \n40% \n24000 pts \n02:05 min \n40% \n24000 pts \n24500 pts");
    EXPECT_EQ(Get("level3\\HiScores.dat"), "125\n40\n24000\n24000\n");
}

TEST_F(Results, AFailureGreysTheRecordsAndLeavesThem) {
    Put("level3\\HiScores.dat", "600\r\n10\r\n700\r\n0\r\n");
    MarkObjectiveDone(2, false);
    // The old time and accuracy hold after a failure, but 813 beats 700 and becomes the best
    // score. The codes \7 and \10 enclose those two records and each take the place of a padding
    // space, so the fields keep their width.
    EXPECT_EQ(FillEndBriefing(kTemplate, kLost),
              "\xCF"
              "L3 \1\2\n02:05 min \n40% \n813 pts  \7\n10:00 min \n10%\10\n813 pts   \n813 pts");
    EXPECT_EQ(Get("level3\\HiScores.dat"), "600\n10\n813\n813\n");
}

TEST_F(Results, CrampedTemplatesAndHugeScoresOverrunNothing) {
    EXPECT_EQ(FillEndBriefing("*|*|*|*", kLost), "3|02:05 min|40%|813 pts\7");
    EXPECT_EQ(FillEndBriefing("*", kLost), "3");
    EXPECT_EQ(MissionScore({.Level = 12, .Won = true}), 1200012000);
    // Three times 2000000000 is beyond 32 bits, so the sum needs a wider type than the single
    // scores.
    for (int level = 1; level <= 3; ++level) SetLastScore(level, 2000000000);
    EXPECT_EQ(SumLastScores(3), 6000000000);
}

TEST_F(Results, TheScreenShowsTheSectionOfTheChosenLanguage) {
    Put("dialogue.dat", "Languages:2\nFilename: PSPCRM\nENG: Again\nITA: Ancora\n");
    Put("level3\\endbrf.dat", "// English\r\nLevel *\r\n// Italian\r\nLivello *\r\nfine\r\n");
    Options.LangInx = 4;
    InitInterface();
    SetDebriefMode(DebriefMode::Fail);
    StartPreBriefingInterface();
    for (int frame = 0; frame < 40; ++frame) {
        ClearDrawn();
        DrawInterface();
    }
    EXPECT_EQ(DrawnText(), "Ancora\nLivello 3\nfine");
    EXPECT_EQ(DrawnQuads("pb3m5").size(), 1u);
    const Quad banner = DrawnQuads("fail").at(0);
    // Corners 0 and 3 bound one side, whose length is the same however the banner is turned.
    EXPECT_NEAR(std::hypot(banner.X[3] - banner.X[0], banner.Y[3] - banner.Y[0]), 256, 2) << "it has zoomed in";
}

TEST_F(Results, SavedStatisticsBringBackEveryLastScore) {
    Player human, computer{.Flags = PlayerFlag::ComputerDriven};
    for (int shot = 0; shot < 3; ++shot) CountShot(&human);
    CountShot(&computer);
    CountHitBy(&human);
    Put("level2\\HiScores.dat", "60\n50\n900\n800\n");
    ByteWriter saved;
    SaveMissionStats(saved);
    // One hit, three shots, -1 for level 1, which has no score file, and 800 (0x320) for level 2.
    // The computer's shot is not counted.
    EXPECT_EQ(AsText(saved.Data()).substr(0, 16), "\1\0\0\0\3\0\0\0\xff\xff\xff\xff\x20\3\0\0"s);

    ResetHitCounters();
    ResetLevelScores();
    EXPECT_EQ(GetAccuracy(), 0);
    // Only the fourth row, the last score, is cleared.
    EXPECT_EQ(Get("level2\\HiScores.dat"), "60\n50\n900\n0\n");

    ByteReader in(saved.Data(), "saved");
    LoadMissionStats(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(GetAccuracy(), 33);
    EXPECT_EQ(Get("level2\\HiScores.dat"), "60\n50\n900\n800\n");
}

TEST_F(Results, TimeInTheMenuDoesNotCount) {
    ByteWriter saved;
    saved.F32(100);
    ByteReader in(saved.Data(), "saved");
    LoadMissionTime(in);
    PauseMissionClock(true);
    // This is longer than the tolerance of 0.6, so a clock that still ran would show.
    usleep(1200000);
    SaveMissionTime(saved);
    EXPECT_NEAR(GetMissionTime(), 100, 0.6);
    PauseMissionClock(false);
    StopMissionClock();
    EXPECT_NEAR(GetMissionTime(), 100, 0.6);
}

TEST_F(Results, OnlyATieOfAllHasNoLeader) {
    // When only some tie for the lead the later one has it: 5, 1, 5 gives index 2.
    const std::pair<std::vector<int>, int> cases[] = {{{5, 3}, 0},    {{3, 5}, 1},    {{4, 4}, kNoLeader},
                                                      {{3, 5, 1}, 1}, {{5, 1, 5}, 2}, {{}, kNoLeader}};
    for (const auto& [scores, leader] : cases) {
        std::vector<ScoreRow> rows;
        for (const int score : scores) rows.push_back({.Kills = score + 2, .Deaths = 2});
        EXPECT_EQ(FindScoreLeader(rows), leader) << testing::PrintToString(scores);
    }
}

TEST_F(Results, TheLoadingNeedleCreepsAfterTheProgress) {
    const auto tip = [](float progress, int frames) {
        for (; frames > 0; --frames) DrawLoadingScreen(progress);
        const Quad needle = DrawnQuads("visare").back();
        // This yields turns from -0.5 to 0.5, which is why 0.9 of a turn is expected as 0.9 - 1.
        return std::atan2(needle.X[2] - 379, 201 - needle.Y[2]) / (2 * kPi); // turns from twelve o'clock
    };
    // The needle's place carries over between the calls: two frames bring it to 0.06, and twenty
    // more to 0.25.
    EXPECT_NEAR(tip(0.25f, 2), 0.06, 0.005);
    EXPECT_NEAR(tip(0.25f, 20), 0.25, 0.005);
    EXPECT_NEAR(tip(1, 1), 0.9 - 1, 0.005);

    SetLoadProgressActive(true);
    for (int step = 0; step < 5; ++step) UpdateLoadProgress();
    SetLoadProgressActive(false);
    // The five updates are stored as a four-byte count, low byte first.
    EXPECT_EQ(Get("level3\\loading.dat"), "\5\0\0\0"s);
}

} // namespace
