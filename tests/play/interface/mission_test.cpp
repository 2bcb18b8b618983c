// The first level's screens in the running game. With VARNOK_SHOTS set they can be looked at as well.
#include "base/text.h"
#include "game/flow/level.h"
#include "game/flow/level_end.h"
#include "game/interface/briefing/briefing.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/results/high_scores.h"
#include "game/interface/results/mission_stats.h"
#include "host/controls.h"
#include "platform/media/keyboard.h"
#include "support/fake_screen.h"
#include "support/play.h"
#include "support/shell.h"

#include <gmock/gmock.h>

namespace {

using testing::ContainsRegex;
using testing::FieldsAre;
using testing::HasSubstr;

// A step looks at the frame just drawn, and says whether it is done.
using Step = std::function<bool()>;
struct LeftTheLoop {};

// Runs one of the game's own loops, which wait for keys, with a step after each frame until all are done.
// A loop that the steps do not end themselves is broken out of then.
void Steer(const std::function<void()>& loop, std::vector<Step> steps, bool breakOut = false) {
    static std::function<void()> afterFrame;
    static const auto renderFrame = RenderFuncs.RenderFrameFunc;
    size_t next = 0;
    const double deadline = GetTime() + 400;
    afterFrame = [&] {
        if (next < steps.size() && steps[next]()) ++next;
        if ((breakOut && next == steps.size()) || GetTime() > deadline) throw LeftTheLoop{};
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

// Long enough for a fade or the banner's zoom.
Step Settle() {
    return [frames = 0]() mutable { return ++frames > 45; };
}

class Mission : public testing::TestWithParam<std::pair<int, int>> {
protected:
    PlayOptions FirstLevel() {
        return {.Prepare = [] {
            EditMenuState(
                [](MenuState& state) { std::tie(state.Options.ScreenResX, state.Options.ScreenResY) = GetParam(); });
        }};
    }

    static Step Keep(const char* name) {
        return [=] { return CaptureLastFrame(Format("%s_%d.tga", name, GetParam().first)), true; };
    }
};

TEST_P(Mission, BeginsWithItsOrdersAndAFlightPastItsSights) {
    const auto speaksAt = [](size_t shot, const char* words) {
        return [=] {
            if (!Shows(words)) return false;
            const BriefingEntry& entry = BriefingEntries()[shot];
            EXPECT_LT(Distance(Camera().Position.R, FindBriefingTarget(entry.Name)->Position.R),
                      1.5f * entry.Stand.Distance + 1);
            EXPECT_FALSE(PartOf(*Play::Find(ActorType::Officer), 1).Flags.Has(ProjectFlag::Drawn));
            return true;
        };
    };
    PlayOptions options = FirstLevel();
    options.Briefing = [&] {
        Steer(DoBriefing, {Settle(), [] { return Shows("ORDERS") && Shows("SPACE"); }, Keep("orders"), Tap(Key::Space),
                           [] { return Shows("FIELD NOTES"); }, Tap(Key::Space), speaksAt(0, "this farm"),
                           Keep("flight"), // left to run its time
                           speaksAt(1, "A car stands"), Tap(Key::Space), speaksAt(2, "the lookout"), Tap(Key::Space),
                           speaksAt(0, "this farm"), Tap(Key::Escape)});
    };
    Play play(options);
    EXPECT_TRUE(PartOf(*Play::Find(ActorType::Officer), 1).Flags.Has(ProjectFlag::Drawn));

    const auto frames = [&] {
        for (;;) play.Frame();
    };
    Steer(frames,
          {[] { return Shows("Pick up the pistol"); }, Keep("play"),
           [] {
               MarkObjectiveDone(1, false);
               host::NoteKey(Key::Tab, true);
               return DrawnQuads("map10a").size() == 1 && DrawnQuads("mapmark").size() >= 4;
           },
           Keep("map")},
          true);
}

// Ends the level 20 hits and 50 shots into its third minute, and returns what the result screen says.
std::string ResultText(Play& play, int status, const char* banner, const Step& keep) {
    for (int shot = 0; shot < 50; ++shot) CountShot(&play.Hero());
    for (int hit = 0; hit < 20; ++hit) CountHitBy(&play.Hero());
    ByteWriter elapsed;
    elapsed.F32(125);
    ByteReader in(elapsed.Data(), "time");
    LoadMissionTime(in);

    EndGameStatus = status;
    Steer([] { EndLevel(false); }, {Settle(), keep}, true);
    EXPECT_EQ(DrawnQuads(banner).size(), 1u);
    return DrawnText();
}

// Ending a level takes time too, so the test goes by the clock's own reading.
int Seconds() {
    EXPECT_NEAR(GetMissionTime(), 150, 25);
    return ToInt(GetMissionTime());
}

TEST_P(Mission, AWinIsReportedAndRecorded) {
    Play play(FirstLevel());
    const std::string text = ResultText(play, 1, "succes", Keep("success"));
    const int score = (10000 / Seconds()) * (10000 / Seconds()) + 1000 + 10 * (40 + 20);
    EXPECT_THAT(text, HasSubstr("\2 Clear the farm"));
    EXPECT_THAT(text, ContainsRegex(Format("Time +02:%02d min\nAccuracy +40%%\nScore +%d pts", Seconds() % 60, score)));
    EXPECT_THAT(ReadHiScores(1), FieldsAre(Seconds(), 40, score, score));
}

TEST_P(Mission, AFailureIsReportedAndSetsNoRecords) {
    Play play(FirstLevel());
    MarkObjectiveDone(2, false);
    const std::string text = ResultText(play, 2, "fail", Keep("fail"));
    const int score = Seconds() * 3 / 4 + 40 + 10 * 20;
    EXPECT_THAT(text, HasSubstr("\1 Clear the farm\n\2 Defeat"));
    EXPECT_THAT(ReadHiScores(1), FieldsAre(6000, 0, score, score));
}

INSTANTIATE_TEST_SUITE_P(Screens, Mission, testing::Values(std::pair{640, 480}, std::pair{1024, 768}));

} // namespace
