/*
 * Plays each campaign level and the first network level with random input, 1500 ticks by default
 * and 100,000 in the long form. After each tick FindStray searches the active projects for
 * positions that are not finite and for actors far below the land. The long form also compares the
 * process's memory late in the run with a reading taken once it has warmed up.
 */
#include "host/graphics/hardware.h"
#include "play/robustness/long_form.h"
#include "play/robustness/random_player.h"
#include "world/object_database.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include <unistd.h>

namespace {

// The address sanitizer holds freed memory back.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

double ResidentMegabytes() {
    // The second field of statm is the resident size in pages, so it is multiplied by the page
    // size. If the file cannot be read, both stay 0.
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

// Names a project that is nowhere, or an actor that has fallen out of the world.
std::string FindStray() {
    // Y grows downwards, so a large positive Y is deep below the land.
    constexpr float kFarBelowTheSea = 3000;
    for (const Project* it = ActiveProjects; it; it = it->ActiveNext) {
        const auto [x, y, z] = it->Position.R;
        // One infinite or NaN coordinate spoils the sum, so a single test covers all three. The
        // depth limit holds only for the bodies of actors; other projects may fall past it.
        if (!std::isfinite(x + y + z) || (y > kFarBelowTheSea && it->Owner && IsBodyOf(*it->Owner, *it))) {
            return Format("%s is at %f, %f, %f", GetDataIndexName(it->Dataindex), x, y, z);
        }
    }
    return "";
}

void DrawCheaply() {
    host::Hardware().PacesPresents = false;
    EditMenuState([](MenuState& state) {
        state.Options.ScreenResX = 320;
        state.Options.ScreenResY = 240;
    });
}

class LongPlay : public testing::TestWithParam<int> {};

TEST_P(LongPlay, RandomInputBreaksNothing) {
    constexpr int kWarmTick = 20'000;
    const int level = GetParam(), ticks = IsLongForm() ? 100'000 : 1500;
    Play play({.Level = level, .Prepare = DrawCheaply});
    // Each level gets its own sequence: seed 1 plays level 3 with 1003.
    RandomPlayer player(play, ChosenSeed() * 1000 + level);

    double warm = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        try {
            player.Step();
        } catch (const std::runtime_error& fatal) {
            FAIL() << fatal.what() << " in tick " << tick;
        }
        ASSERT_EQ(FindStray(), "") << "in tick " << tick;
        // A short run ends at 1500 and never gets here, so warm is used only after the return
        // below.
        if (tick == kWarmTick) warm = ResidentMegabytes();
    }
    if (!IsLongForm()) return;

    const RandomPlayer::Tally& done = player.Done();
    const double end = ResidentMegabytes();
    std::printf("Level %d: %d frames, %d deaths, %d restarts, %d loads, %d ticks riding, %.1f MB to %.1f MB\n", level,
                done.Frames, done.Deaths, done.Restarts, done.Loads, done.TicksRiding, warm, end);
    if (kMemoryTells) {
        // With 200 MB when warm, the end must stay below 210 MB.
        EXPECT_LT(end, warm * 1.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, LongPlay, testing::Range(1, kLastCampaignLevel + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Network, LongPlay, testing::Values(kFirstNetworkLevel), testing::PrintToStringParamName());

} // namespace
