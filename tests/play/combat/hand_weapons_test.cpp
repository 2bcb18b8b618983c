/*
 * Arms the hero with one hand weapon after another in a running game, pulls the trigger and checks
 * the rounds spent, the health lost and the projectiles launched. The free helpers build on each
 * other: Arm places the hero, picks the item up and selects it through PressKeyOf, and AddTarget
 * then sets somebody in front of it. A shot has to come after the ticks Arm lets pass, since a
 * trigger pulled during a change of weapon does nothing. TeamFight works without aiming: it hands
 * hits straight to a rival's hit callback and reads health, animation states and score rows.
 */
#include "actors/effects/fire.h"
#include "actors/persons/red.h"
#include "actors/persons/red_gear.h"
#include "actors/persons/states.h"
#include "actors/weapons/first_person_weapon.h"
#include "actors/weapons/hand_weapons.h"
#include "actors/weapons/projectiles.h"
#include "base/text.h"
#include "game/flow/restart.h"
#include "game/session/teams.h"
#include "platform/shell/main_window.h"
#include "support/actors.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/screen.h"
#include "world/views.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

constexpr PlayerInput kTrigger{.Buttons = Button::Fire};
// More than the largest loss allowed in the weapon table, 2000, so the target lives through the
// hit and the health it lost equals the damage done.
constexpr int16_t kTough = 5000;

// Weapon keys follow one another in the order of WeaponKind, and the kind with value 1 sits on the
// first key, hence the minus one.
void PressKeyOf(Play& play, WeaponKind kind) {
    play.Run(1, {.Buttons = KeyCodeButtons(kKeyFirstWeapon + static_cast<int>(kind) - 1)});
}

// The hero must hold the item before its key is pressed. The 80 ticks without input let the change
// of weapon finish, so that the caller's first pull fires.
void Arm(Play& play, const char* item, WeaponKind kind) {
    play.Place(kOpenGround);
    PickUp(play, item);
    PressKeyOf(play, kind);
    play.Run(80);
}

// It stands a little to the right, where the weapons in view point.
Player& AddTarget(Play& play, float distance) {
    Player& target = AddPuppet(ActorType::Vakt1, kOpenGround + Vec3{1, 0, distance});
    target.Health = kTough;
    play.Run(10);
    return target;
}

// Adds up the three kinds of ammunition, so a caller can measure what a shot cost without knowing
// which of them the weapon draws on.
int Rounds(const Player& player) { return player.Bullets + player.HeavyAmmo + player.FuelAmmo; }

// How many bytes of the screen the weapon in view changes.
int WeaponOnScreen(Play& play, const char* name) {
    // Takes the same view twice, with the weapon and without it, and nothing may advance the game
    // in between or other changes would be counted too. The Drawn flag is not set again here.
    const Bytes with = play.Capture(Format("%s.tga", name));
    Project* weapon = GetFirstPersonWeapon();
    // Nothing in view gives 0, which fails the caller's threshold instead of clearing a flag
    // through a null pointer.
    if (!weapon) return 0;
    ClearFlags(*weapon, ProjectFlag::Drawn);
    const Bytes without = play.Capture();
    // Adds 1 for each position where the two captures differ: 1 2 3 against 1 5 4 gives 2. Both
    // must have the same size, because the second is read as far as the first goes.
    return static_cast<int>(
        std::inner_product(with.begin(), with.end(), without.begin(), 0, std::plus(), std::not_equal_to()));
}

// Rounds is what one pull takes from all ammunition together, and Range is how far ahead the
// target stands. Equal damage bounds demand an exact loss.
struct WeaponCase {
    const char* Item;
    WeaponKind Kind;
    int Rounds;
    float Range;
    int LeastDamage, MostDamage;
};

class EachWeapon : public testing::TestWithParam<WeaponCase> {};

TEST_P(EachWeapon, IsPickedUpSelectedDrawnAndFired) {
    const WeaponCase& weapon = GetParam();
    EmptyIsland play;
    Arm(play, weapon.Item, weapon.Kind);
    ASSERT_EQ(HeldWeaponKind(play.Hero()), weapon.Kind);
    const Player& target = AddTarget(play, weapon.Range);
    EXPECT_GT(WeaponOnScreen(play, weapon.Item), 5000);

    GodMode = true;
    // Counted after arming, so that the difference is the cost of this one pull.
    const int rounds = Rounds(play.Hero());
    play.Run(1, kTrigger);
    EXPECT_EQ(Rounds(play.Hero()), rounds - weapon.Rounds);
    // Long enough for the slower projectiles to arrive, such as the grenade with its target 300
    // away.
    play.Run(140);
    // The first pull lays a pack, which costs the rounds but harms nobody. The key has to be
    // pressed again and a second pull made before the 500 damage falls.
    if (weapon.Kind == WeaponKind::Detonator) {
        EXPECT_EQ(target.Health, kTough);
        PressKeyOf(play, weapon.Kind);
        play.Run(40);
        play.Run(1, kTrigger);
        play.Run(20);
    }
    EXPECT_THAT(kTough - target.Health,
                testing::AllOf(testing::Ge(weapon.LeastDamage), testing::Le(weapon.MostDamage)));
}

// The knife's row reads: no rounds, target 15 ahead, health from 5000 to exactly 4960. The lambda
// names each case after its item, so items must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(HandWeapons, EachWeapon,
                         testing::Values(WeaponCase{"knife", WeaponKind::Knife, 0, 15, 40, 40},
                                         WeaponCase{"gun", WeaponKind::Gun, 1, 150, 20, 20},
                                         WeaponCase{"rifle1", WeaponKind::Rifle, 2, 150, 45, 45},
                                         WeaponCase{"snipegun", WeaponKind::SniperRifle, 1, 150, 90, 90},
                                         WeaponCase{"kpist", WeaponKind::MachineGun, 1, 150, 10, 10},
                                         WeaponCase{"grenade", WeaponKind::Grenade, 1, 300, 120, 120},
                                         WeaponCase{"detonat", WeaponKind::Detonator, 2, 100, 500, 500},
                                         WeaponCase{"bazooka", WeaponKind::Bazooka, 1, 150, 220,
                                                    440} /* and its blast */,
                                         WeaponCase{"gasw", WeaponKind::GasWeapon, 4, 50, 30, 2000},
                                         WeaponCase{"flamew", WeaponKind::FlameThrower, 1, 50, 10, 20}),
                         [](const auto& info) { return info.param.Item; });

TEST(HandWeapons, NextWeaponSkipsEmptyOnesAndADryOneGivesWayToTheKnife) {
    EmptyIsland play;
    Player& hero = play.Hero();
    PickUp(play, "flamew");
    PickUp(play, "grenade");
    Arm(play, "gun", WeaponKind::Gun);
    // Leaves the grenade with nothing to throw, so the change from the gun must pass it over and
    // end at the flame thrower.
    hero.HeavyAmmo = 0;
    play.Run(7, {.Buttons = KeyCodeButtons(kKeyNextWeapon)});
    EXPECT_EQ(HeldWeaponKind(hero), WeaponKind::FlameThrower);

    // Little enough to run out within the 15 ticks allowed below, once the change is over.
    hero.FuelAmmo = 5;
    play.Run(25, kTrigger);
    EXPECT_EQ(hero.FuelAmmo, 5) << "fired while changing weapons";
    // Stands close by, mostly to one side. Its health must still read 150 after the trigger has
    // been held until the knife took over.
    const Player& bystander = AddPuppet(ActorType::Vakt1, kOpenGround + Vec3{-14, 0, 8});
    ASSERT_TRUE(play.RunUntil([&] { return hero.FuelAmmo == 0; }, 15, kTrigger));
    EXPECT_EQ(HeldWeaponKind(hero), WeaponKind::Knife);
    EXPECT_EQ(bystander.Health, 150);
}

TEST(HandWeapons, TheSniperKeyTogglesTheZoomAndAZoomedShotLeavesTheEye) {
    EmptyIsland play;
    Arm(play, "snipegun", WeaponKind::SniperRifle);
    // Kept for the end of the test: a greater projection plane means a narrower view.
    const float wide = ProjectionPlane;
    // The key is down for two ticks running with no release between them. The zoom must still be
    // coming on after the second, not going off again.
    PressKeyOf(play, WeaponKind::SniperRifle);
    PressKeyOf(play, WeaponKind::SniperRifle);
    EXPECT_EQ(play.Hero().WeaponState, WeaponState::EnteringZoom);
    for (int frame = 0; frame < 20; ++frame) play.Frame();
    EXPECT_GT(ProjectionPlane, 2 * wide);

    play.Run(1, kTrigger);
    const auto bullets = ProjectsNamed("GunShot");
    ASSERT_EQ(bullets.size(), 1u);
    const Project& eye = PartOf(play.Hero(), kRedAim);
    // After a single tick the bullet has to lie 11 along the forward axis of the aiming part, give
    // or take 0.2.
    EXPECT_LT(Distance(bullets[0]->Position.R, WorldPositionOf(eye) + eye.Dof.R * 11), 0.2f);

    PressKeyOf(play, WeaponKind::SniperRifle);
    for (int frame = 0; frame < 20; ++frame) play.Frame();
    // Compared exactly: leaving the zoom restores the old value with no rounding left over.
    EXPECT_EQ(ProjectionPlane, wide);
}

TEST(HandWeapons, TheFourthPackArmsTheDetonatorWhichSetsThemAllOff) {
    EmptyIsland play;
    Arm(play, "detonat", WeaponKind::Detonator);
    Player& hero = play.Hero();
    // Each pack costs 2, so four of them take 12 down to 4. There would be enough for more, which
    // shows that it is the fourth pack and not a lack of ammunition that brings on the arming.
    hero.HeavyAmmo = 12;
    ASSERT_TRUE(play.RunUntil([&] { return hero.WeaponState == WeaponState::Arming; }, 200, kTrigger));
    play.Run(60, {.Forward = -kFullMove});
    EXPECT_EQ(ProjectsNamed("exppack2").size(), 4u);
    EXPECT_EQ(hero.HeavyAmmo, 4);
    EXPECT_EQ(GetFirstPersonWeapon()->Dataindex, GetDataIndex("detonat"));

    play.Run(1, kTrigger);
    // The packs go off with a delay: all four are still there 15 ticks after the pull and gone 6
    // ticks later.
    play.Run(15);
    EXPECT_EQ(ProjectsNamed("exppack2").size(), 4u);
    play.Run(6);
    EXPECT_THAT(ProjectsNamed("exppack2"), testing::IsEmpty());
}

// The heading is one about which a half turn in one step would go astray.
TEST(HandWeapons, SeenFromOutsideAShotWaitsForTheArmAndGoesStraightAhead) {
    EmptyIsland play;
    GodMode = true;
    SetViewChaseBehind();
    play.Frame();
    const Vec3 heading = UnitOr({1, 0, 2});
    for (const auto& [item, kind, shot] :
         {std::tuple("gun", WeaponKind::Gun, "GunShot"), {"bazooka", WeaponKind::Bazooka, "STShot"}}) {
        Arm(play, item, kind);
        // Arm has just placed the hero without a heading, so the heading must be given again
        // before the shot.
        play.Place(kOpenGround, heading);
        const int rounds = Rounds(play.Hero());
        ASSERT_TRUE(play.RunUntil([&, name = shot] { return !ProjectsNamed(name).empty(); }, 100, kTrigger)) << item;
        // Both weapons have spent two rounds by the time the first shot is in the air, against one
        // for the single pull in EachWeapon.
        EXPECT_EQ(Rounds(play.Hero()), rounds - 2) << item;
        // A dot product of 0.995 allows the shot to stray by a little under six degrees.
        EXPECT_GT(Dot(UnitOr(ProjectsNamed(shot)[0]->Velocity), heading), 0.995f) << item;
    }
}

TEST(HandWeapons, GasChokesTheHeroUnlessItWearsTheMask) {
    EmptyIsland play;
    Player& hero = play.Hero();
    play.Place(kOpenGround);
    GasCloudTick(play.Body());
    play.Run(30);
    PutOnGasMask(hero);
    // Read once the mask is on. Over the next 30 ticks, as many as it took to fall below 90, it
    // may not change at all.
    const int health = hero.Health;
    EXPECT_LT(health, 90);
    play.Run(30);
    EXPECT_EQ(hero.Health, health);
}

// The initialiser of victim calls AddRival, which uses play, so play must stay declared before it.
class TeamFight : public testing::Test {
protected:
    Play play{128};
    Player& victim = AddRival();

    Player& AddRival() {
        GameModeByte = GameMode::Teams;
        AddRedPlayer(TeamOf(play.Hero()) == kTeamA ? kTeamB : kTeamA);
        play.Run(5);
        return *PlayersTable.at(1);
    }

    // Delivers a hit without any flight. The hero owns the bullet so that a kill is credited to
    // it, and the point is relative to the body, where a negative Y is higher: -4 is the head and
    // 0 the trunk. The callback must return false, and the bullet is freed here.
    void Shoot(Vec3 point) {
        Project& bullet = GetProject("GunShot");
        SetOwner(bullet, &play.Hero());
        bullet.ShotKind = ShotBit::Projectile;
        bullet.ContactDamage = 30;
        EXPECT_FALSE(BodyOf(victim).HitCallback(BodyOf(victim), &bullet, 0, &point, nullptr));
        FreeProject(bullet);
    }
};

TEST_F(TeamFight, EachWearsItsTeamsUniform) {
    ASSERT_NE(TeamOf(victim), TeamOf(play.Hero()));
    for (const Player* player : PlayersTable) {
        const TextureHandle uniform = RequestTexture(TeamOf(*player) ? "allied.tga" : "russian.tga", false);
        for (const int part : {kRedLegs, kRedTorso})
            EXPECT_EQ(PartOf(*player, part).Details[2]->Faces[0]->Texture, uniform);
    }
}

TEST_F(TeamFight, AHeadShotKillsAnEnemyButNotATeammate) {
    // Puts the victim on the hero's side, where a head shot sets off the animation but takes no
    // health.
    victim.Team = play.Hero().Team;
    Shoot({0, -4, 0});
    EXPECT_EQ(victim.Health, 100);
    EXPECT_EQ(victim.Upper.CurState, kDieHeadShot); // the flinch of a head shot, survived
    play.Run(60);

    // Flips the lowest bit, 0 to 1 or 1 to 0, which makes the victim an enemy again. A shot in the
    // trunk then costs 30 of 100, and the head shot kills although 70 were left.
    victim.Team ^= 1;
    Shoot({0, 0, 0});
    EXPECT_EQ(victim.Health, 70);
    Shoot({0, -4, 0});
    EXPECT_THAT(victim.Lower.CurState, testing::AnyOf(kDieHeadShot, kDieHeadShotOdd));
    EXPECT_EQ(StatusRows[0].Score, 1);
    EXPECT_EQ(StatusRows[1].Deaths, 1);
}

int CountActive(const char* name) {
    int count = 0;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext)
        count += project->Dataindex == GetDataIndex(name);
    return count;
}

// Fire has no other project to blame at each burn, so it spares no teammate; who lit it still takes the kill.
TEST_F(TeamFight, ATeammatesFlameBurnsAndTakesTheKill) {
    victim.Team = play.Hero().Team;
    Project& flame = GetProject("firecoll");
    SetOwner(flame, &play.Hero());
    // One touch of the flame is enough: the body burns on by itself during the ticks that follow.
    FlameHit(flame, &BodyOf(victim), 0, nullptr, nullptr);
    play.Run(40);
    EXPECT_LT(victim.Health, 100);

    victim.Health = 1;
    EXPECT_TRUE(play.RunUntil([&] { return victim.Health <= 0; }, 10));
    EXPECT_EQ(StatusRows[0].Score, 1);
}

TEST_F(TeamFight, ScriptDamageDrawsBloodFromABurningBody) {
    Project& body = BodyOf(victim);
    SetFlags(body, ProjectFlag::LightOn);
    const int splats = CountActive("blood");
    // Damage from a script comes with no projectile, hence the null, and the callback must cope
    // with that: health drops by 5 and one splash of blood appears.
    body.HitCallback(body, nullptr, 5, nullptr, nullptr);
    EXPECT_EQ(victim.Health, 95);
    EXPECT_EQ(CountActive("blood"), splats + 1);
}

} // namespace
