// Levels won and lost in the game's own frame loop, by input alone.
#include "actors/persons/red.h"
#include "actors/weapons/hand_weapons.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/mission_map.h"
#include "game/session/session.h"
#include "platform/render/render_funcs.h"
#include "play/play/mission_bot.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/hierarchy.h"

#include <gmock/gmock.h>

namespace {

// Until the level ends, or five minutes of its time have passed. The frames move the camera but are not drawn. The
// world's digest at the end is kept with the test's results, where two runs can be compared.
void PlayOut(Play& play, const std::function<PlayerInput()>& player) {
    RenderFuncs.RenderFrameFunc = [] {};
    while (gPacketCounter < SecondsToTicks(300) && play.Frame(player()) == PassResult::Playing) {
    }
    testing::Test::RecordProperty("world", Format("%016llx", static_cast<unsigned long long>(WorldDigest())));
}

TEST(FirstLevel, IsWonOnFootAndByCar) {
    Play play(1);
    MissionBot bot(sample::LevelPlans().front(), 1);
    PlayOut(play, [&] { return bot.Think(); });
    EXPECT_EQ(EndGameStatus, 1);
    EXPECT_GT(play.Hero().Health, 0);
    EXPECT_TRUE(bot.HasDriven());
    EXPECT_THAT(play.Output(), testing::HasSubstr("m1c4.smk"));
}

// Someone new to the game: it follows the road, draws the pistol as the briefing says, and shoots at whoever it sees
// in front of it half a second after it first saw them.
class Newcomer {
public:
    explicit Newcomer(std::span<const sample::Spot> road) : Road(road) {}

    PlayerInput Think() {
        if (!IsFoe(Foe)) Foe = nullptr;
        if (const Project* seen = Foe ? Foe : ThreatAhead(); seen != Seen) {
            Seen = seen;
            SeenAt = gPacketCounter;
        }
        if (Seen && gPacketCounter - SeenAt >= kReactionTicks) Foe = Seen;
        if (Seen) LastSighting = gPacketCounter;
        if (Foe) return Shoot(*Foe, {.MostTurn = kMostTurn, .Miss = kMiss});
        if (HeldWeaponKind(Hero()) == WeaponKind::Knife && Holds(WeaponKind::Gun) &&
            !LacksAmmoFor(Hero(), WeaponKind::Gun)) {
            return {.Buttons = KeyCodeButtons(kKeyFirstWeapon + static_cast<int>(WeaponKind::Gun) - 1)};
        }
        // At the road's end it looks about, a turn in five seconds.
        const Vec3 place = WorldPositionOf(BodyOf(Hero()));
        const float eyeHeight = WorldPositionOf(PartOf(Hero(), kRedHolder)).Y;
        const auto next = std::ranges::find_if(Road, [&](sample::Spot spot) { return spot.Z > place.Z + 60; });
        if (Arrived()) {
            const Vec3 aside = place + LocalToWorld(BodyOf(Hero()), {1, 0, 30});
            LookAt({aside.X, eyeHeight, aside.Z}, 0);
            return {};
        }
        LookAt({next->X, eyeHeight, next->Z}, 0.15f, kMostTurn);
        // Against something in the way, it steps aside for a second.
        StuckTicks = Distance(place, LastPlace) < 0.3f ? StuckTicks + 1 : 0;
        LastPlace = place;
        if (StuckTicks > kReactionTicks) SidestepUntil = gPacketCounter + 2 * kReactionTicks;
        if (gPacketCounter < SidestepUntil) return {.Side = kFullMove};
        return {.Forward = kFullMove};
    }

    // Also while the last shots of a foe that has just fallen are on their way.
    bool SeesAFoe() const { return gPacketCounter - LastSighting <= kBulletFlightTicks; }
    bool Arrived() const {
        const Vec3 place = WorldPositionOf(BodyOf(Hero()));
        return place.Z > Road.back().Z - 60;
    }

private:
    static constexpr int kReactionTicks = SecondsToTicks(0.5);
    static constexpr float kSightRange = 600, kHalfView = 0.85f;       // radians
    static constexpr int kBulletFlightTicks = ToInt(kSightRange / 45); // across the sight range
    // A hand on a mouse: a quarter turn in a little under a second, and a shot once the aim is near.
    static constexpr float kMostTurn = 0.05f, kMiss = 6;

    static Player& Hero() { return *LocalPlayer(); }
    static bool Holds(WeaponKind kind) {
        return std::ranges::any_of(HeldItems(Hero()), [&](const Project* item) { return WeaponKindOf(*item) == kind; });
    }
    static Vec3 Way(const Project& project) {
        return WorldToLocal(BodyOf(Hero()), Flat(WorldPositionOf(project) - WorldPositionOf(BodyOf(Hero()))));
    }
    // A person of the other side, near, that has the hero in its sights. Once the newcomer has turned to one, it
    // fights it wherever it goes, also when something stands between them for a moment.
    static bool IsFoe(const Project* project) {
        const AI* ai = project ? FindAIOfBody(*project) : nullptr;
        return ai && !PlayerIsDead(ai->Player) && !IsVehicle(*ai->Player) && ai->Player->LookFor == &Hero() &&
               Length(Way(*project)) < kSightRange;
    }
    // Such a one is seen in front when nothing stands in its line of fire, and whenever it fires.
    static bool IsThreat(const Project* project) {
        if (!IsFoe(project)) return false;
        const AI& ai = *FindAIOfBody(*project);
        return AIHasClearShot(ai) ||
               (ai.Player->LastShot > 0 && gPacketCounter - ai.Player->LastShot < kTicksPerSecond);
    }
    static const Project* ThreatAhead() {
        for (const Project* project = ActiveProjects; project; project = project->ActiveNext) {
            const Vec3 way = Way(*project);
            if (IsThreat(project) && std::fabs(Atan2(way.X, way.Z)) < kHalfView) return project;
        }
        return nullptr;
    }

    std::span<const sample::Spot> Road;
    const Project* Seen = nullptr;
    const Project* Foe = nullptr;
    int SeenAt = 0, LastSighting = -kBulletFlightTicks - 1;
    Vec3 LastPlace;
    int StuckTicks = 0, SidestepUntil = 0;
};

TEST(FirstLevel, IsSurvivedToTheFarmByANewcomerWhoFollowsTheRoad) {
    const std::vector<sample::Spot>& road = sample::LevelPlans().front().Land.Roads.front();
    Play play(1);
    Newcomer newcomer(std::span<const sample::Spot>(road).first(3)); // to the farm
    RenderFuncs.RenderFrameFunc = [] {};
    const int stay = SecondsToTicks(20); // where walking in without a fight is death
    int worstHit = 0, unseenHits = 0, health = play.Hero().Health, arrived = 0;
    while ((!arrived || gPacketCounter < arrived + stay) && gPacketCounter < SecondsToTicks(300) &&
           play.Hero().Health > 0 && play.Frame(newcomer.Think()) == PassResult::Playing) {
        if (!arrived && newcomer.Arrived()) arrived = gPacketCounter;
        worstHit = std::max(worstHit, health - play.Hero().Health);
        unseenHits += play.Hero().Health < health && !newcomer.SeesAFoe();
        health = play.Hero().Health;
    }
    EXPECT_GT(play.Hero().Health, 0);
    EXPECT_GT(arrived, 0);
    EXPECT_LT(worstHit, 100) << "one hit kills from full health";
    EXPECT_EQ(unseenHits, 0) << "shot by someone it had not seen";
}

TEST(FirstLevel, IsLostByWalkingIntoTheFarmWithoutAFight) {
    Play play(1);
    PlayOut(play, [&] {
        return PlayerInput{.Forward = static_cast<int8_t>(play.Body().Position.R.Z < -1400 ? kFullMove : 0)};
    });
    EXPECT_EQ(EndGameStatus, 2);
    EXPECT_LE(play.Hero().Health, 0);
    EXPECT_FALSE(IsObjectiveDone(0));
}

class LaterLevel : public testing::TestWithParam<int> {};

TEST_P(LaterLevel, IsWonOnFootWithWhatLiesInIt) {
    if (!std::getenv("VARNOK_LONG")) GTEST_SKIP() << "for whoever changes a level: set VARNOK_LONG";
    Play play(GetParam());
    MissionBot bot(sample::LevelPlans().at(GetParam() - 1));
    PlayOut(play, [&] { return bot.Think(); });
    EXPECT_EQ(EndGameStatus, 1);
}

// Level 4 takes a tank and level 7 a gun, which the bot cannot work. In level 12 it is overrun, since it never
// gives ground.
INSTANTIATE_TEST_SUITE_P(Campaign, LaterLevel, testing::Values(2, 3, 5, 6, 8, 9, 10, 11),
                         testing::PrintToStringParamName());

} // namespace
