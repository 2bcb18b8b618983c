// Levels won and lost in the game's own frame loop, by input alone.
#include "actors/persons/red.h"
#include "actors/player_links.h"
#include "actors/weapons/hand_weapons.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/results/mission_stats.h"
#include "game/session/session.h"
#include "platform/render/render_funcs.h"
#include "play/play/mission_bot.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "support/child.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/camera_pass.h"
#include "world/hierarchy.h"
#include "world/screen.h"

#include <gmock/gmock.h>

#include <random>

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

// Someone new to the game. It follows the road and draws the pistol as the briefing says. It notices an armed stranger
// or an animal only as a person at the screen would: inside the picture, not hidden, and at least 12 pixels tall in a
// 640 x 480 picture, whatever he is about. It turns to him 0.8 s after it has noticed him, as a hand on a mouse, goes
// nearer while he is far, and fires with a hand's error of a few degrees, drawn anew for each shot from its seed.
class Newcomer {
public:
    Newcomer(std::span<const sample::Spot> road, uint32_t seed) : Road(road), Hand(seed) { DrawError(); }

    PlayerInput Think() {
        LookAround();
        if (Foe && !Remembers(Foe)) Foe = nullptr;
        if (!Foe) {
            if (Noticed && !Remembers(Noticed)) Noticed = nullptr;
            if (!Noticed) Noticed = InSight();
            NoticedAt = Noticed && Noticed != LastNoticed ? gPacketCounter : NoticedAt;
            LastNoticed = Noticed;
            if (Noticed && gPacketCounter - NoticedAt >= kReactionTicks) std::swap(Foe, Noticed);
        }
        if (Foe) return Fight(*Foe);
        if (HeldWeaponKind(Hero()) == WeaponKind::Knife && Holds(WeaponKind::Gun) &&
            !LacksAmmoFor(Hero(), WeaponKind::Gun)) {
            return DrawPistol();
        }
        // At the road's end it looks about, a turn in five seconds.
        const Vec3 place = WorldPositionOf(BodyOf(Hero()));
        if (Arrived()) {
            const Vec3 aside = place + LocalToWorld(BodyOf(Hero()), {1, 0, 30});
            LookAt({aside.X, EyeHeight(), aside.Z}, 0);
            return {};
        }
        const auto next = std::ranges::find_if(Road, [&](sample::Spot spot) { return spot.Z > place.Z + 60; });
        return WalkTo({next->X, EyeHeight(), next->Z});
    }

    // Whether it is about to fight someone, or fights him.
    bool SeesAFoe() const { return Foe || Noticed; }
    bool Arrived() const { return WorldPositionOf(BodyOf(Hero())).Z > Road.back().Z - 60; }

private:
    static constexpr int kReactionTicks = SecondsToTicks(0.8);
    static constexpr int kMemoryTicks = SecondsToTicks(3); // where a foe went who was seen a moment ago
    static constexpr int kProbeTicks = 2;                  // the line of sight is known once its probe has expired
    static constexpr float kPictureWidth = 640, kPictureHeight = 480, kLeastHeight = 12; // pixels
    // A hand on a mouse: a quarter turn in a little under a second. It fires once the sights are steady on the point it
    // means, which lies off the target by up to this many radians either way, most often by less.
    static constexpr float kMostTurn = 0.05f, kSteady = 1.5f, kHandError = 0.08f;
    static constexpr float kNear = 200; // nearer than this it stands to fire

    struct Sighting {
        const Player* Person;
        int LastSeen;
    };

    static Player& Hero() { return *LocalPlayer(); }
    static float EyeHeight() { return WorldPositionOf(PartOf(Hero(), kRedHolder)).Y; }
    static bool Holds(WeaponKind kind) {
        return std::ranges::any_of(HeldItems(Hero()), [&](const Project* item) { return WeaponKindOf(*item) == kind; });
    }

    // Whoever a person would take for an enemy: a computer player that carries a weapon, or an animal.
    static bool LooksHostile(const Player& player) {
        using enum ActorType;
        const bool animal = player.Type == Dog || player.Type == Wolf || player.Type == Hyena;
        return !PlayerIsDead(&player) && !IsVehicle(player) && (animal || HeldItem(player));
    }
    // Inside the picture, and tall enough to catch the eye. The camera is where the picture is taken from.
    static bool StandsOut(const Player& player) {
        const float focalLength = kPictureHeight / 240 * ProjectionPlane; // a HeightScale of 1 is 240 lines
        const Project& figure = PartOf(player, 1);
        if (!figure.Large()) return false; // the camera pass gives a mesh to what it draws
        const Vec3 centre = WorldToCamera(WorldPositionOf(figure));
        if (centre.Z < NearPlane) return false;
        const float x = focalLength * centre.X / centre.Z, y = focalLength * centre.Y / centre.Z;
        if (std::fabs(x) > kPictureWidth / 2 || std::fabs(y) > kPictureHeight / 2) return false;
        // Its height in the world, the same whichever way the camera leans, as seen from this far.
        float top = 0, bottom = 0;
        for (const Vertex* vertex : figure.Large()->Vertices) {
            const float height = LocalToWorld(figure, vertex->R).Y;
            top = std::min(top, height);
            bottom = std::max(bottom, height);
        }
        return focalLength * (bottom - top) / centre.Z >= kLeastHeight;
    }

    // One line of sight at a time, with the engine's own probe from the eye to the middle of the body.
    void LookAround() {
        std::erase_if(Sightings, [](const Sighting& sighting) { return !IsListed(sighting.Person); });
        if (Probed && gPacketCounter >= ProbedAt + kProbeTicks) {
            if (IsListed(Probed) && !Hero().LineOfFire.Has(LineOfFireBit::NoClearShot))
                SightingOf(Probed) = gPacketCounter;
            Probed = nullptr;
        }
        if (Probed) return;
        std::vector<Player*> candidates;
        for (const AI* ai = AIList; ai; ai = ai->Next) {
            if (LooksHostile(*ai->Player) && StandsOut(*ai->Player)) candidates.push_back(ai->Player);
        }
        if (candidates.empty()) return;
        const size_t next = (std::ranges::find(candidates, LastProbed) - candidates.begin() + 1) % candidates.size();
        Probed = LastProbed = candidates[next];
        ProbedAt = gPacketCounter;
        SetLookFor(Hero(), Probed); // whom the probe may meet
        Hero().LineOfFire.Set(LineOfFireBit::NoClearShot);
        LookForObstacles(Hero(), PartOf(Hero(), kRedHolder), {}, WorldPositionOf(BodyOf(*Probed)));
    }

    static bool IsListed(const Player* player) {
        for (const AI* ai = AIList; ai; ai = ai->Next) {
            if (ai->Player == player) return !PlayerIsDead(player);
        }
        return false;
    }
    int& SightingOf(const Player* player) {
        const auto found = std::ranges::find(Sightings, player, &Sighting::Person);
        return found != Sightings.end() ? found->LastSeen : Sightings.emplace_back(player, 0).LastSeen;
    }
    bool Remembers(const Player* player) {
        return IsListed(player) && gPacketCounter - SightingOf(player) < kMemoryTicks;
    }
    // The nearest of those seen just now.
    const Player* InSight() {
        const Player* nearest = nullptr;
        for (const Sighting& sighting : Sightings) {
            if (gPacketCounter - sighting.LastSeen > 4 * kProbeTicks) continue;
            if (!nearest || Distance(PositionOf(*sighting.Person), PositionOf(Hero())) <
                                Distance(PositionOf(*nearest), PositionOf(Hero()))) {
                nearest = sighting.Person;
            }
        }
        return nearest;
    }

    // With the pistol, as the briefing says, at the middle of the body and without leading him.
    PlayerInput Fight(const Player& foe) {
        if (HeldWeaponKind(Hero()) != WeaponKind::Gun) return DrawPistol();
        const Vec3 target = WorldPositionOf(BodyOf(foe));
        const float range = Distance(target, WorldPositionOf(PartOf(Hero(), kRedHolder)));
        const Vec3 error = (BodyOf(Hero()).Right.R * ErrorRight + Vec3{0, -1, 0} * ErrorUp) * range;
        const bool loaded = gPacketCounter >= Hero().LastShot + Hero().FireInterval;
        if (LookAt(target + error, kSteady / range, kMostTurn) && loaded) {
            DrawError();
            return {.Buttons = Button::Fire};
        }
        return {.Forward = static_cast<int8_t>(range > kNear ? kFullMove : 0)};
    }
    static PlayerInput DrawPistol() {
        return {.Buttons = KeyCodeButtons(kKeyFirstWeapon + static_cast<int>(WeaponKind::Gun) - 1)};
    }
    // The sum of two even draws: small errors are likelier than large ones.
    void DrawError() {
        std::uniform_real_distribution<float> half(-kHandError / 2, kHandError / 2);
        ErrorRight = half(Hand) + half(Hand);
        ErrorUp = half(Hand) + half(Hand);
    }

    // Against something in the way, it steps aside for a second.
    PlayerInput WalkTo(Vec3 point) {
        LookAt(point, 0.15f, kMostTurn);
        const Vec3 place = WorldPositionOf(BodyOf(Hero()));
        StuckTicks = Distance(place, LastPlace) < 0.3f ? StuckTicks + 1 : 0;
        LastPlace = place;
        if (StuckTicks > kReactionTicks) SidestepUntil = gPacketCounter + 2 * kReactionTicks;
        if (gPacketCounter < SidestepUntil) return {.Side = kFullMove};
        return {.Forward = kFullMove};
    }

    std::span<const sample::Spot> Road;
    std::mt19937 Hand;
    float ErrorRight = 0, ErrorUp = 0; // radians
    std::vector<Sighting> Sightings;
    Player *Probed = nullptr, *LastProbed = nullptr;
    int ProbedAt = 0;
    const Player *Noticed = nullptr, *LastNoticed = nullptr, *Foe = nullptr;
    int NoticedAt = 0;
    Vec3 LastPlace;
    int StuckTicks = 0, SidestepUntil = 0;
};

struct Outcome {
    bool Won = false;
    int WorstHit = 0;
    std::string Story;
};

// It must reach the farm and see it cleared, and live a while after.
Outcome PlayAsANewcomer(uint32_t seed) {
    const std::vector<sample::Spot>& road = sample::LevelPlans().front().Land.Roads.front();
    Play play(1);
    Newcomer newcomer(std::span<const sample::Spot>(road).first(3), seed); // to the farm
    RenderFuncs.RenderFrameFunc = [] {};
    const int stay = SecondsToTicks(10);
    int worstHit = 0, unseenHits = 0, health = play.Hero().Health, arrived = 0, cleared = 0;
    while ((!cleared || gPacketCounter < cleared + stay) && gPacketCounter < SecondsToTicks(300) &&
           play.Hero().Health > 0 && play.Frame(newcomer.Think()) == PassResult::Playing) {
        if (!arrived && newcomer.Arrived()) arrived = gPacketCounter;
        if (!cleared && IsObjectiveDone(0)) cleared = gPacketCounter;
        worstHit = std::max(worstHit, health - play.Hero().Health);
        unseenHits += play.Hero().Health < health && !newcomer.SeesAFoe();
        health = play.Hero().Health;
    }
    const Vec3 place = play.Body().Position.R;
    return {.Won = play.Hero().Health > 0 && arrived && cleared,
            .WorstHit = worstHit,
            .Story =
                Format("health %d at (%.0f, %.0f), arrived at %.1f s, farm cleared at %.1f s, worst hit %d, %d hits "
                       "unseen, %d %% of its shots hit",
                       play.Hero().Health, place.X, place.Z, arrived / kTicksPerSecond, cleared / kTicksPerSecond,
                       worstHit, unseenHits, GetAccuracy())};
}

// Each seed's game in a process of its own, a few at once.
TEST(FirstLevel, IsSurvivedToTheFarmByANewcomerWhoFollowsTheRoad) {
    constexpr uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    constexpr size_t kAtOnce = 5;
    int won = 0;
    for (size_t first = 0; first < std::size(kSeeds); first += kAtOnce) {
        std::vector<std::unique_ptr<Child>> games;
        for (size_t i = first; i < std::min(first + kAtOnce, std::size(kSeeds)); ++i) {
            games.push_back(std::make_unique<Child>([seed = kSeeds[i]] {
                const Outcome outcome = PlayAsANewcomer(seed);
                Child::Report(Format("%d %d %s", outcome.Won, outcome.WorstHit, outcome.Story.c_str()));
            }));
        }
        for (size_t i = 0; i < games.size(); ++i) {
            const std::optional<std::string> report = games[i]->NextReport(900);
            ASSERT_TRUE(report) << "seed " << kSeeds[first + i];
            while (games[i]->NextReport(60)) { // until it has ended, and with it its copy of the tree
            }
            int wins = 0, worstHit = 0, storyStart = 0;
            ASSERT_EQ(std::sscanf(report->c_str(), "%d %d %n", &wins, &worstHit, &storyStart), 2) << *report;
            const std::string story = report->substr(storyStart);
            EXPECT_LT(worstHit, 100) << "one hit kills from full health, seed " << kSeeds[first + i];
            won += wins;
            std::printf("seed %u: %s\n", kSeeds[first + i], story.c_str());
            RecordProperty(Format("seed%u", kSeeds[first + i]), story);
        }
    }
    EXPECT_GE(won, 9) << "of " << std::size(kSeeds);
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
