// Two human players fire every weapon at each other, over and over.
#include "actors/effects/smoke.h"
#include "actors/effects/trace.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/menu_state.h"
#include "game/interface/items.h"
#include "game/session/teams.h"
#include "support/child.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/hierarchy.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kWeapons[] = {"knife",   "gun",     "rifle1",  "SnipeGun", "kpist",
                                    "grenade", "Detonat", "Bazooka", "gasw",     "flamew"};
constexpr int kTicksPerWeapon = 125;
constexpr int kTicksPerRound = kTicksPerWeapon * std::size(kWeapons);

class Duel {
public:
    // The second player joins through a message, so the ticks that handle it must run before
    // anyone fights.
    explicit Duel(uint8_t effectLevel) : Game(kFirstNetworkLevel) {
        Options.EffectLevel = effectLevel;
        Game.Send(DP_NEWREDPLAYER, {kTeamB});
        Game.RunAll(2, {.PlayerCount = 2});
        Ground = Game.Body().Position.R;
    }

    // The first tick of each 125 presses the weapon's key, and the other 124 hold the trigger.
    // Tick 1300 is in slot 10, which wraps round to the knife.
    void Fight(int ticks, const std::function<void()>& beforeEachTick) {
        for (int tick = 0; tick < ticks; ++tick) {
            const int weapon = tick / kTicksPerWeapon % std::size(kWeapons);
            TickInput input{.PlayerCount = 2};
            for (int side = 0; side < 2; ++side) {
                const bool change = tick % kTicksPerWeapon == 0;
                if (change) Prepare(side, kWeapons[weapon]);
                input.Players[side].Buttons = change ? KeyCodeButtons(kKeyFirstWeapon + weapon) : Button::Fire;
            }
            // Runs after both players are placed and before the tick, so a camera set here counts
            // for that tick.
            beforeEachTick();
            Game.RunAll(1, input);
        }
    }

    Vec3 Ground;

private:
    // Face to face, with a wall behind the second for bullets to glance off.
    void Prepare(int side, const char* weapon) {
        Player& player = *PlayersTable[side];
        // A dead player is left alone until a later change of weapon finds him alive again.
        if (player.Health <= 0) return;
        if (!PlayerRecordHasItem(player, weapon)) AddPlayerItem(player, GetProject(weapon));
        player.Bullets = player.HeavyAmmo = player.FuelAmmo = 200;

        Project& body = BodyOf(player);
        // The first player stands at the origin of the ground, the second 6 to the side and 70
        // ahead.
        SetProjectPosition(body, Ground + Vec3{side * 6.0f, -5, side * 70.0f});
        body.Velocity = {};
        const Vec3 way{0.08f, 0, side == 0 ? 1.0f : -1.0f};
        // Turns by the difference between the present heading and the wanted one, so the former
        // heading does not matter.
        RotateProject(body, body.Up.R, Atan2(body.Dof.R.X, body.Dof.R.Z) - Atan2(way.X, way.Z));
        // Made once and then only put back in place, so the wall adds nothing to the table sizes
        // measured below.
        if (!Wall) Wall = &GetProject("wall");
        SetProjectPosition(*Wall, Ground + Vec3{0, 15, 110});
        ClearFlags(*Wall, kSimulated);
    }

    Play Game;
    Project* Wall = nullptr;
};

std::string OutcomeWith(uint8_t effectLevel, float cameraHeight) {
    // Each duel has a process of its own, so no state is left over from the one before.
    Child machine([&] {
        Duel duel(effectLevel);
        duel.Fight(2 * kTicksPerRound, [&, tick = 0]() mutable {
            // Only a near camera draws, every 100th tick, so that drawing itself is part of what
            // must change nothing.
            if (cameraHeight < 100 && ++tick % 100 == 0) DisplayWorld();
            Camera().Position.R = duel.Ground - Vec3{0, cameraHeight, 0};
        });
        // The deaths come first, so the caller can read them before comparing the rest.
        Child::Report(Format("deaths=%d\n", StatusRows[0].Deaths + StatusRows[1].Deaths) + DescribeWorld());
    });
    return machine.NextReport(300).value_or("no outcome");
}

} // namespace

TEST(Duel, LooksChangeNothing) {
    // No effects and a camera far above: the reference for the three other combinations.
    const std::string plain = OutcomeWith(0, 20000);
    ASSERT_THAT(plain, testing::StartsWith("deaths="));
    // Skips the 7 characters of "deaths=". Enough deaths show that the players really fought.
    EXPECT_GE(ParseInt(plain.substr(7)), 4);
    EXPECT_EQ(FirstDifference(plain, OutcomeWith(255, 50)), "");
    EXPECT_EQ(FirstDifference(plain, OutcomeWith(0, 50)), "");
    EXPECT_EQ(FirstDifference(plain, OutcomeWith(255, 20000)), "");
}

TEST(Duel, SteadyFireStopsGrowingTheTables) {
    Duel duel(255);
    const auto watch = [&] { Camera().Position.R = duel.Ground; };
    const auto sizes = [] { return std::vector<size_t>{Pro.size(), Obj.size(), SmokePoolSize(), TracePoolSize()}; };
    // Eight rounds are 10000 ticks, which fill the tables to their usual size before they are
    // measured.
    duel.Fight(8 * kTicksPerRound, watch);
    const std::vector<size_t> warm = sizes();
    duel.Fight(8 * kTicksPerRound, watch);
    // Chance may still set a new record for some kind of effect; a leak adds hundreds.
    constexpr size_t kPoolBlock = 64;
    // The allowance is a tenth but at least one block: 300 entries may become 364, and 2000 may
    // become 2200.
    for (size_t i = 0; i < warm.size(); ++i) EXPECT_LE(sizes()[i], warm[i] + std::max(warm[i] / 10, kPoolBlock)) << i;
    // Index 3 is the trace pool. If it were empty, the comparison would prove nothing about
    // traces.
    EXPECT_GT(warm[3], 0u);
}
