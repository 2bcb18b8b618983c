// The first level's screens in one run of the game. With VARNOK_SHOTS set they can be looked at as well.
#include "base/text.h"
#include "game/flow/level.h"
#include "game/flow/level_end.h"
#include "game/interface/briefing/briefing.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/interface.h"
#include "game/interface/results/high_scores.h"
#include "game/interface/results/mission_stats.h"
#include "host/clock.h"
#include "host/controls.h"
#include "host/files.h"
#include "platform/media/keyboard.h"
#include "support/fake_screen.h"
#include "support/play.h"
#include "support/shell.h"
#include "world/screen.h"

#include <gmock/gmock.h>

namespace {

using testing::ContainsRegex;
using testing::FieldsAre;
using testing::HasSubstr;

// A step looks at the frame just drawn, and says whether it is done.
using Step = std::function<bool()>;
struct LeftTheLoop {};

// Runs one of the game's own loops, which wait for keys, with a step after each frame until all are done.
// A loop that the steps do not end themselves is broken out of then. The game's time moves by a frame's at each.
void Steer(const std::function<void()>& loop, std::vector<Step> steps, bool breakOut = false) {
    constexpr double kFrameSeconds = 1.0 / 60;
    static std::function<void()> afterFrame;
    static const auto renderFrame = RenderFuncs.RenderFrameFunc;
    size_t next = 0;
    const double deadline = host::Now() + 400;
    afterFrame = [&] {
        Play::PassTime(kFrameSeconds);
        if (next < steps.size() && steps[next]()) ++next;
        if ((breakOut && next == steps.size()) || host::Now() > deadline) throw LeftTheLoop{};
    };
    WatchRealScreen();
    RenderFuncs.RenderFrameFunc = [] {
        ClearDrawn();
        renderFrame();
        afterFrame();
    };
    try {
        loop();
    } catch (LeftTheLoop) {
    }
    RenderFuncs.RenderFrameFunc = renderFrame;
    EXPECT_EQ(next, steps.size()) << DrawnText();
}

bool Shows(const char* text) { return DrawnText().find(text) != std::string::npos; }

// A tap holds its key down for a moment, and the game has to see it up before it can see the next.
Step Tap(Key key) {
    return [=] {
        if (KeyDown(key)) return false;
        TapKey(key);
        return true;
    };
}

// With VARNOK_SHOTS set, keeps a picture of the screen after that many more frames.
Step Keep(const char* name, int frames = 0) {
    return [=]() mutable {
        if (!std::getenv("VARNOK_SHOTS")) return true;
        if (frames-- > 0) return false;
        CaptureLastFrame(Format("%s_%d.tga", name, ScreenWidth));
        return true;
    };
}
constexpr int kFadedIn = 12, kSettled = 45; // frames; the second outlasts the banner's zoom

Step AwaitText(const char* text) {
    return [=] { return Shows(text); };
}

bool IsEnemyDrawn() { return PartOf(*Play::Find(ActorType::Officer), 1).Flags.Has(ProjectFlag::Drawn); }

Step SpeaksAt(size_t shot, const char* words) {
    return [=] {
        if (!Shows(words)) return false;
        const BriefingEntry& entry = BriefingEntries()[shot];
        EXPECT_LT(Distance(Camera().Position.R, FindBriefingTarget(entry.Name)->Position.R),
                  1.5f * entry.Stand.Distance + 1);
        EXPECT_FALSE(IsEnemyDrawn());
        return true;
    };
}

void SeeTheBriefing() {
    const Bytes loadSteps = host::ReadFile("level1\\loading.dat").value_or(Bytes{});
    EXPECT_GT(ByteReader(loadSteps, "loading.dat").I32(), 0) << "the loading screen has counted no steps";

    Steer(DoBriefing, {[] { return Shows("ORDERS") && Shows("SPACE"); }, Keep("orders", kSettled), Tap(Key::Space),
                       AwaitText("FIELD NOTES"), Tap(Key::Space), SpeaksAt(0, "this farm"),
                       Keep("flight", kFadedIn), // left to run its time
                       SpeaksAt(1, "A car stands"), Tap(Key::Space), SpeaksAt(2, "the lookout"), Tap(Key::Space),
                       SpeaksAt(0, "this farm"), Tap(Key::Escape)});
    EXPECT_TRUE(IsEnemyDrawn());
}

// Ends the level 20 hits and 50 shots into its third minute.
Step EndWith(int status) {
    return [=] {
        for (int shot = 0; shot < 50; ++shot) CountShot(LocalPlayer());
        for (int hit = 0; hit < 20; ++hit) CountHitBy(LocalPlayer());
        ByteWriter elapsed;
        elapsed.F32(125);
        ByteReader in(elapsed.Data(), "time");
        LoadMissionTime(in);
        EndGameStatus = status;
        return true;
    };
}

bool MapShowsFirstObjectiveDone() {
    MarkObjectiveDone(1, false);
    host::NoteKey(Key::Tab, true);
    return DrawnQuads("map10a").size() == 1 && DrawnQuads("mapmark").size() >= 4;
}

void PlayThrough(Play& play, std::vector<Step> steps) {
    const auto untilLevelEnds = [&] {
        while (play.Frame() == PassResult::Playing) continue;
    };
    Steer(untilLevelEnds, std::move(steps));
    host::NoteKey(Key::Tab, false);
}

// Ending a level takes time too, so the test goes by the clock's own reading.
int Seconds() {
    EXPECT_NEAR(GetMissionTime(), 150, 25);
    return ToInt(GetMissionTime());
}

void SeeTheFailureAndTryAgain() {
    Steer([] { EXPECT_EQ(EndLevel(false), AfterLevel::Restart); },
          {AwaitText("Score"), Keep("fail", kSettled), Tap(Key::Space)});
    const int score = Seconds() * 3 / 4 + 40 + 10 * 20;
    EXPECT_EQ(DrawnQuads("fail").size(), 1u);
    EXPECT_THAT(DrawnText(), HasSubstr("\2 Clear the farm\n\1 Defeat"));
    EXPECT_THAT(ReadHiScores(1), FieldsAre(6000, 0, score, score)) << "only the score of a failure counts";

    WaitForRelease(Key::Space);
    RestartLevel();
    StartIngameInterface();
    BeginMission();
    ResumePlay();
}

// Going on from here would replace the process.
void SeeTheSuccess() {
    Steer([] { EndLevel(false); }, {AwaitText("Score"), Keep("success", kSettled)}, true);
    const int score = (10000 / Seconds()) * (10000 / Seconds()) + 1000 + 10 * (40 + 20);
    EXPECT_EQ(DrawnQuads("succes").size(), 1u);
    EXPECT_THAT(DrawnText(), HasSubstr("\2 Clear the farm\n\2 Defeat"));
    EXPECT_THAT(DrawnText(),
                ContainsRegex(Format("Time +02:%02d min\nAccuracy +40%%\nScore +%d pts", Seconds() % 60, score)));
    EXPECT_THAT(ReadHiScores(1), FieldsAre(Seconds(), 40, score, score));
}

using Mission = testing::TestWithParam<std::pair<int, int>>;

TEST_P(Mission, RunsFromItsBriefingThroughAFailureToAWin) {
    constexpr int kWon = 1, kLost = 2;
    const auto chooseScreen = [](MenuState& state) {
        std::tie(state.Options.ScreenResX, state.Options.ScreenResY) = GetParam();
    };
    Play play({.Prepare = [&] { EditMenuState(chooseScreen); }, .Briefing = SeeTheBriefing});

    PlayThrough(play, {AwaitText("Pick up the pistol"), Keep("play", kFadedIn), MapShowsFirstObjectiveDone, Keep("map"),
                       EndWith(kLost)});
    SeeTheFailureAndTryAgain();
    PlayThrough(play, {[] { return DrawnQuads("Target").size() == 1; }, EndWith(kWon)});
    SeeTheSuccess();
}

INSTANTIATE_TEST_SUITE_P(Screens, Mission, testing::Values(std::pair{640, 480}, std::pair{1024, 768}));

} // namespace
