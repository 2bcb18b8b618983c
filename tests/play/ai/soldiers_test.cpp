/*
 * Posts computer players around the yard of level 1 and checks what they see and hear, how they
 * attack, take cover and calm down, and what is left of them after death. Start builds the game
 * and has to come first; Add then turns a post into an AI, and the test runs ticks until the AI's
 * Mode, Action or Cover or somebody's health shows the expected change or the limit is reached. A
 * script for a guard is written inside the callback given to Start, so that it is in the tree when
 * the level loads.
 */
#include "actors/player_links.h"
#include "actors/weapons/projectiles.h"
#include "base/text.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "play/ai/post_fixture.h"
#include "sample_data/weapon_types.h"
#include "script/ai/ai_orders.h"
#include "script/machine/machine.h"
#include "world/object_database.h"

using namespace sample;

namespace {

class Soldiers : public PostFixture {
protected:
    static bool Attacks(const AI& ai) { return ai.Mode.Has(AIMode::Attack); }

    // Whether it has got behind its cover as seen from the hero.
    bool IsHidden(const AI& ai) const {
        // Cover is compared first because kNoProject is no index into Pro. The product is positive
        // when the AI lies beyond its cover: with the hero at 0, the cover at 100 and the AI at
        // 130 on one line it is 30 * 100, with the AI at 70 it is -30 * 100.
        return ai.Cover != kNoProject && !AIHasClearShot(ai) &&
               Dot(PositionOf(ai) - Pro[ai.Cover]->Position.R, Pro[ai.Cover]->Position.R - Game->Body().Position.R) > 0;
    }

    // The weapon becomes child 1 of the hand, and the 60 ticks let the change of weapon finish.
    // They run for an AI already posted too, so it matters whether a test arms the hero before or
    // after it adds a guard.
    void GiveHero(const char* weapon) {
        Game->Hero().Bullets = Game->Hero().HeavyAmmo = 100;
        AddPlayerItem(Game->Hero(), GetProject(weapon));
        SelectHandChild(*Pro[Game->Hero().Hand], 1);
        Game->Run(60);
    }

    static int CountLyingAbout(const char* type) {
        return std::ranges::count_if(Pro, [&](const Project* project) {
            return project->IsActive() && !project->Mother && project->Dataindex == GetDataIndex(type);
        });
    }
};

// On either side of the northern cottage.
constexpr Spot kBeforeCottage{-170, -960}, kBehindCottage{-470, -960};

} // namespace

TEST_F(Soldiers, APatrolWalksItsRouteAndReportsItsEndOnce) {
    ScriptBuilder script;
    const Var ends = script.Variable();
    script.Function("patrolend", [&] { script.Set(ends, ends + 1); });
    Start([&] { ASSERT_TRUE(host::WriteFile("LEVEL1\\vakt1.scr", script.Build())); });
    const AI& patrol = Add(Patrol("vakt1.1", Circuit({kYard, 130}, 6)));
    const auto endsSoFar = [&] { return VariableOf(*BodyOf(patrol).Script, ends.Number); };

    for (int segment = 1; segment <= 11; ++segment) {
        ASSERT_TRUE(Game->RunUntil([&] { return patrol.RouteIndex == segment % 6; }, 600)) << segment;
        EXPECT_LT(Distance(PositionOf(patrol), patrol.RoutePoint(0)), 140);
        Game->Run(1);
        // The comparison gives 0 for segments 1 to 3 and 1 from 4 on. A report repeated on each
        // lap of six points would come again at segment 10 and make it 2, which is why the loop
        // goes on to 11.
        EXPECT_EQ(endsSoFar(), segment >= 4);
    }
}

TEST_F(Soldiers, AGuardSeesTheHeroInTheOpenButNotBehindAWallOrBehindHisBack) {
    Start();
    const AI& guard = Add(Sentry("vakt1.1", kBeforeCottage, kWest));
    // The first spot is east of a guard who faces west, so at his back. The second is 300 in front
    // of him, with the cottage between.
    for (const Spot hidden : {Spot{150, -1250}, kBehindCottage}) {
        PlaceHero(hidden);
        EXPECT_FALSE(Game->RunUntil([&] { return Attacks(guard) || AIHasClearShot(guard); }, 150));
    }
    PlaceHero({-450, -1130});
    // He has the hero 400 ahead on open ground, farther than the 300 at which the wall hid him, so
    // distance cannot be what kept the first guard calm.
    const AI& witness = Add(Sentry("vakt1.2", {-50, -1130}, kWest));
    EXPECT_TRUE(Game->RunUntil([&] { return Attacks(witness); }, 64));
    EXPECT_EQ(witness.Player->LookFor, &Game->Hero());
    EXPECT_TRUE(Game->RunUntil([&] { return HeroIsHurt(); }, 600));
}

TEST_F(Soldiers, AGuardHearsAShotAndWalksAroundABuildingToAttack) {
    Start();
    PlaceHero(kBehindCottage, {-1, 0, 0});
    GiveHero("gun");
    AI& guard = Add(Sentry("vakt1.1", kBeforeCottage, kEast));
    const AI& deaf = Add(Sentry("vakt1.2", {100, -1400}, kEast));
    // The hero is 300 away and so within earshot, facing away from the guard; the other guard
    // stands about 720 from the shot and keeps the range he was created with.
    guard.HearingRange = 350;
    Game->Run(1, {.Buttons = Button::Fire});
    ASSERT_TRUE(Game->RunUntil([&] { return Attacks(guard); }, 20, {.Buttons = Button::Fire}));
    EXPECT_FALSE(Attacks(deaf));
    EXPECT_TRUE(Game->RunUntil([&] { return HeroIsHurt(); }, 1500));
    EXPECT_GT(Distance(Flat(PositionOf(guard)), {kBeforeCottage.X, 0, kBeforeCottage.Z}), 100);
}

TEST_F(Soldiers, AGuardTakesCoverFromAGrenade) {
    Start();
    PlaceHero({150, -1400}, {0, 0, -1});
    GiveHero("grenade");
    const AI& guard = Add(Sentry("vakt1.1", {-170, -1120}, kSouth + kWest / 2));
    ASSERT_TRUE(Game->RunUntil([&] { return guard.Action.Has(AIAction::Fire); }, 200));
    const Vec3 post = PositionOf(guard);

    ASSERT_TRUE(Game->RunUntil([&] { return guard.Cover != kNoProject; }, 100, {.Buttons = Button::Fire}));
    EXPECT_EQ(guard.Action, AIAction::Move | AIAction::UntilShotBlocked);
    EXPECT_TRUE(Game->RunUntil([&] { return !AIHasClearShot(guard); }, 300));
    EXPECT_GT(Distance(PositionOf(guard), post), 50);
}

TEST_F(Soldiers, ACivilianHidesInsteadOfFighting) {
    Start();
    PlaceHero({150, -1400});
    const AI& civilian = Add(Sentry("civil.1", {-170, -1120}, kSouth + kWest / 2));
    EXPECT_TRUE(Game->RunUntil([&] { return civilian.Action.Has(AIAction::Fire) || IsHidden(civilian); }, 900));
    EXPECT_TRUE(IsHidden(civilian));
}

TEST_F(Soldiers, ADogRunsUpAndBites) {
    Start();
    PlaceHero({0, -1400});
    const AI& dog = Add(Sentry("dog1.1", {20, -1000}, kSouth));
    ASSERT_TRUE(Game->RunUntil([&] { return HeroIsHurt(); }, 900));
    // On the tick of the first bite, which means that the dog has covered some 360 of the 400
    // between them.
    EXPECT_LT(Distance(PositionOf(dog), Game->Body().Position.R), 40);
}

TEST_F(Soldiers, AShotGuardDropsHisWeaponAndIsRemoved) {
    Start();
    PlaceHero({0, -1400});
    GiveHero("gun");
    const int rifles = CountLyingAbout("rifle1");
    const Player& guard = *Add(Sentry("vakt1.1", {0, -1340}, kNorth)).Player;
    const AI& comrade = Add(Sentry("vakt2.1", {60, -1300}, kWest));
    ASSERT_TRUE(Game->RunUntil([&] { return guard.Health <= 0; }, 300, {.Buttons = Button::Fire}));
    EXPECT_EQ(CountLyingAbout("rifle1"), rifles + 1);
    Game->Run(190);
    EXPECT_THAT(GetAIList("vakt1.1"), testing::IsEmpty());
    EXPECT_EQ(AIList, &comrade);
    EXPECT_EQ(Play::Find(ActorType::Vakt1), nullptr);
}

// The first level arms its guards with lighter rows of the weapon table, their grenades too. The same weapons in the
// hero's hand, or lying about after a guard has fallen, keep their own.
TEST_F(Soldiers, TheFirstLevelsGuardsFireLighterRowsThanTheHerosWeapons) {
    const auto row = [](const Project* weapon) {
        return weapon ? static_cast<WeaponType>(weapon->AmmoType) : WeaponType::Count;
    };
    Start();
    PlaceHero({0, -1400});
    GiveHero("gun");
    const Player& officer = *Add(Sentry("Officer1.1", {0, -1340}, kNorth)).Player;
    Player& rifleman = *Add(Sentry("vakt1.1", {60, -1300}, kWest)).Player;
    Game->Run(2);
    EXPECT_EQ(row(HeldItem(officer)), WeaponType::GuardPistol);
    EXPECT_EQ(row(HeldItem(rifleman)), WeaponType::GuardRifle);
    EXPECT_EQ(row(HeldItem(Game->Hero())), WeaponType::Pistol);
    ReleaseGrenade(rifleman, *HeldItem(rifleman), ThrownKind::Grenade);
    Game->Run(1);
    const auto grenade = std::ranges::find_if(Pro, [](const Project* project) {
        return project->IsActive() && project->Dataindex == GetDataIndex("Grenade2");
    });
    ASSERT_NE(grenade, Pro.end());
    EXPECT_LT((*grenade)->ContactDamage, 100) << "a guard's grenade kills a hero at full health";

    ASSERT_TRUE(Game->RunUntil([&] { return officer.Health <= 0; }, 300, {.Buttons = Button::Fire}));
    Game->Run(2);
    // The hero holds a gun of the same type, but his has a Mother. Distance is measured flat,
    // whatever height the dropped one lies at.
    const auto dropped = std::ranges::find_if(Pro, [&](const Project* project) {
        return project->IsActive() && !project->Mother && project->Dataindex == GetDataIndex("gun") &&
               Distance(Flat(project->Position.R), Flat(PositionOf(officer))) < 30;
    });
    ASSERT_NE(dropped, Pro.end());
    EXPECT_EQ(row(*dropped), WeaponType::Pistol);
}

TEST_F(Soldiers, AGuardWhoseScriptKeepsHimHearsOfHisDeathAndStays) {
    ScriptBuilder script;
    const Var deaths = script.Variable();
    script.Function("startup", [&] { script.Later(0.1, "keep"); });
    script.Function("keep", [&] { script.Call("ZOLSetPlayerFlags", kOwn, 1, 0); });
    script.Function("Killed", [&] { script.Set(deaths, deaths + 1); });
    Start([&] { ASSERT_TRUE(host::WriteFile("LEVEL1\\vakt1.scr", script.Build())); });
    PlaceHero({0, -1400});
    const AI& guard = Add(Sentry("vakt1.1", {0, -1340}, kNorth));
    // The 60 ticks in here also cover the script's delay of 0.1 seconds, so the flag that it sets
    // can be checked on the next line.
    GiveHero("gun");
    ASSERT_TRUE(guard.Player->Flags.Has(PlayerFlag::ReportsDeath));

    ASSERT_TRUE(Game->RunUntil([&] { return guard.Player->Health <= 0; }, 300, {.Buttons = Button::Fire}));
    Game->Run(190);
    EXPECT_EQ(VariableOf(*BodyOf(guard).Script, deaths.Number), 1);
    EXPECT_THAT(GetAIList("vakt1.1"), testing::ElementsAre(&guard)) << "the script decides what becomes of him";
}

// Even for a shooter whose target was dropped while the probe flew. (A wall in the way is the guard's test above.)
TEST_F(Soldiers, AProbeThatMeetsNothingClearsTheShot) {
    Start();
    PlaceHero(kYard);
    Player& hero = Game->Hero();
    const Vec3 rise{0, -20, 0};
    SetLookFor(hero, NotUsedPlayersTable.at(0));
    LookForObstacles(hero, Game->Body(), rise, Land.Surface({kYard.X, kYard.Z + 300}) + rise);
    SetTarget(hero, nullptr);
    // The shot counts as blocked while the probe is under way, and only its arrival clears it.
    ASSERT_TRUE(hero.LineOfFire.Has(LineOfFireBit::NoClearShot));
    Game->Run(2);
    EXPECT_FALSE(hero.LineOfFire.Has(LineOfFireBit::NoClearShot));
}

TEST_F(Soldiers, SleepFarFromTheCameraAndCalmDownWithoutASight) {
    Start();
    AI& patrol = Add(Patrol("vakt1.1", Circuit({kYard, 130})));
    // The camera is at the origin and the patrol's circle comes no nearer to it than 1200 - 130 =
    // 1070, so a view of 500 puts him to sleep.
    SetViewDistance(500);
    Game->Run(40);
    const Vec3 asleep = PositionOf(patrol);
    SetAIVar(GetAIList("VAKT1.1"), AIVar::Alert, 0.1f);
    SetAIVar(GetAIList("VAKT1.1"), AIVar::Mode, 1);
    // The countdown runs on while he sleeps: an Alert of 0.1 keeps the attack up for 360 ticks and
    // has ended it by tick 370.
    Game->Run(360);
    EXPECT_EQ(PositionOf(patrol), asleep);
    EXPECT_TRUE(Attacks(patrol));
    Game->Run(10);
    EXPECT_EQ(patrol.Mode, AIMode::Patrol);
}

// A vehicle counts as nearer than it is: the one that the level parks by the yard is nearer to this guard than the
// hero within his sight, although it stands far beyond.
TEST_F(Soldiers, AGuardNotesTheNearestPlayerWithVehiclesNearerThanTheyAre) {
    Start();
    constexpr Spot kPost{kYard.X - 2500, kYard.Z};
    const AI& guard = Add(Sentry("vakt1.1", kPost, kWest));
    // At 800 the hero loses to a vehicle more than 2000 away, and at 200 he wins, so the vehicle
    // counts as somewhere between the two.
    PlaceHero({kPost.X + 800, kPost.Z});
    ASSERT_TRUE(Game->RunUntil([&] { return guard.NearestPlayer; }, 64));
    EXPECT_TRUE(IsVehicle(*guard.NearestPlayer));
    EXPECT_GT(Distance(PositionOf(*guard.NearestPlayer), PositionOf(guard)), 2000);
    PlaceHero({kPost.X + 200, kPost.Z});
    EXPECT_TRUE(Game->RunUntil([&] { return guard.NearestPlayer == &Game->Hero(); }, 64));
}

namespace {

// Each kind of fighter that the first level posts, once.
std::vector<std::string> FirstLevelFighters() {
    std::vector<std::string> kinds;
    for (const Post& post : Level1().Posts) {
        const std::string kind(BeforeDot(post.Name));
        // Test names may not repeat or contain a dot, so vakt1.1 and vakt1.2 have to become a
        // single vakt1.
        if (ActorTypeOfAI(kind) != ActorType::Civil && !std::ranges::count(kinds, kind)) kinds.push_back(kind);
    }
    return kinds;
}

class FirstLevelFighter : public PostFixture, public testing::WithParamInterface<std::string> {};

} // namespace

// A newcomer needs time to find who fires at him, turn and aim: the first level's fighters leave him three seconds of
// steady fire from full health, in the open and near, without armour.
TEST_P(FirstLevelFighter, TakesThreeSecondsToDownAHeroWhoStandsInTheOpen) {
    constexpr int kFullHealth = 100;
    Start();
    PlaceHero(kYard, {0, 0, 1});
    Game->Hero().Health = kFullHealth;
    Add(Sentry(GetParam() + ".1", {kYard.X, kYard.Z + 120}, kSouth));
    // Time counts from the first loss of health, so the seconds he spends finding and aiming are
    // left out.
    ASSERT_TRUE(Game->RunUntil([&] { return Game->Hero().Health < kFullHealth; }, SecondsToTicks(30)));
    const int firstHit = gPacketCounter;
    const bool downed = Game->RunUntil([&] { return Game->Hero().Health <= 0; }, SecondsToTicks(30));
    const double seconds = (gPacketCounter - firstHit) / kTicksPerSecond;
    // A hero who still stands after the 30 seconds is recorded as over 30 and passes.
    RecordProperty("seconds", Format("%s%.2f", downed ? "" : "over ", seconds));
    EXPECT_GE(seconds, 3);
}

INSTANTIATE_TEST_SUITE_P(Level1, FirstLevelFighter, testing::ValuesIn(FirstLevelFighters()),
                         [](const auto& info) { return info.param; });
