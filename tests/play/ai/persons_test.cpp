/*
 * Puts computer-played persons, beasts and a bird on an empty island, steers the walkers through
 * player input and checks how they walk, fight, die and leave the world. Control feeds that input
 * tick by tick, while the functions behind Death each wound a victim in one way. Tests that post
 * one type after another on kOpenGround delete the puppet or wait until it has left the world, so
 * that the next finds the spot free. Y grows downwards.
 */
#include "actors/creation.h"
#include "actors/effects/fire.h"
#include "actors/persons/animals.h"
#include "actors/persons/states.h"
#include "actors/player_links.h"
#include "actors/weapons/projectiles.h"
#include "game/session/player_input.h"
#include "game/session/riding.h"
#include "sample_data/weapon_types.h"
#include "support/actors.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <gmock/gmock.h>

namespace {

using enum ActorType;

// Close to the int16_t limit of 32767, so that the hero outlasts the fighters and a single lost
// point already shows.
constexpr int16_t kTough = 30000;

constexpr ActorType kPersons[] = {Officer, Vakt1,    Vakt2,    Vakt3,  Vakt4,     EliteGuard, GasGuard,
                                  Sailor,  Stromb,   Traitor,  Tsar,   Civil,     DrMeyer,    OldFool,
                                  Priest,  Prisoner, NewCivil, SciMan, Scientist, Svetlana};
constexpr ActorType kBeasts[] = {Dog, Wolf, Hyena};

std::vector<ActorType> AllMortals() {
    std::vector<ActorType> types(std::begin(kPersons), std::end(kPersons));
    types.insert(types.end(), std::begin(kBeasts), std::end(kBeasts));
    return types;
}

void Control(Play& play, Player& puppet, int ticks, ButtonFlags buttons, float turn = 0, float forward = 0) {
    for (int i = 0; i < ticks; ++i) {
        SetPlayerInput(puppet, buttons, 0, 0, turn, forward);
        play.Run(1);
    }
}

TEST(Persons, EveryTypeWalksAndTurns) {
    EmptyIsland play;
    for (const ActorType type : AllMortals()) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& puppet = AddPuppet(type, kOpenGround);
        puppet.NextIdleTick = INT32_MAX; // some finish a gesture before they set off
        const Project& body = BodyOf(puppet);
        Control(play, puppet, 80, {}, 0, 1);
        // The priest's body is neither driven nor pushed: he keeps his place.
        EXPECT_EQ(body.Position.R.Z - kOpenGround.Z > 3, type != Priest) << body.Position.R.Z - kOpenGround.Z;
        // The body's origin keeps about 15 above the ground, which has the larger Y of the two.
        EXPECT_NEAR(HeightR(body.LandFace, body.Position.R) - body.Position.R.Y, 15, 1);
        Control(play, puppet, 8, {}, 0.2f);
        EXPECT_LT(body.Dof.R.X, -0.25f);
        DeletePlayer(&puppet, Record::Free);
    }
}

// A rifle bullet from behind, at that height above the middle of the body.
void ShootAt(Play& play, const Player& victim, float height) {
    // A bare project serves as the weapon and lends the shot its ammunition, owner and position,
    // so it can be freed as soon as the shot is fired. The bullet covers the 80 to the body within
    // the three ticks that follow.
    Project& rifle = GetProject();
    rifle.AmmoType = static_cast<uint8_t>(sample::WeaponType::Rifle);
    SetOwner(rifle, &play.Hero());
    // Height is subtracted because Y grows downwards: -1 aims one below the middle of the body, 4
    // aims at the head.
    rifle.Position.R = BodyOf(victim).Position.R + Vec3{0.3f, -height, -80};
    FireGunShot(play.Hero(), rifle, rifle, {});
    FreeProject(rifle);
    play.Run(3);
}

void Shoot(Play& play, Player& victim) {
    for (int shot = 0; shot < 2; ++shot) ShootAt(play, victim, -1);
}

void BlowUp(Play&, Player& victim) {
    Project& charge = GetProject("Grenade2");
    SetProjectPosition(charge, BodyOf(victim).Position.R + Vec3{50, 0, 0});
    charge.ShotKind = ShotBit::Projectile | ShotBit::Explosion;
    charge.ContactDamage = 400;
    DetonateExplosivePack(charge);
}

void Ignite(Play&, Player& victim) { BurnProject(BodyOf(victim)); }
void Gas(Play&, Player& victim) { GasCloudTick(BodyOf(victim)); }

struct Death {
    const char* Name;
    void (*Inflict)(Play& play, Player& victim);
};

class EveryType : public testing::TestWithParam<Death> {};

TEST_P(EveryType, DiesAndIsRemoved) {
    EmptyIsland play;
    play.Place(kOpenGround + Vec3{0, 0, -250});
    for (const ActorType type : AllMortals()) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& victim = AddPuppet(type, kOpenGround);
        // Lowers the strong to 60 without raising those who start with less.
        victim.Health = std::min<int16_t>(victim.Health, 60);
        play.Run(5);
        GetParam().Inflict(play, victim);
        const bool immune = type == GasGuard && GetParam().Inflict == Gas;
        // RunUntil has to fail for the immune and succeed for everybody else: a GasGuard in gas
        // must outlive the 600 ticks, and a Dog must not.
        ASSERT_NE(play.RunUntil([&] { return victim.Health <= 0; }, 600), immune);
        if (immune) {
            DeletePlayer(&victim, Record::Free);
            continue;
        }
        play.Run(60);
        play.Frame();
        if (victim.StateMachine) {
            EXPECT_TRUE(IsDeathState(victim.Lower.CurState) || IsFinalState(victim.Lower.CurState))
                << victim.Lower.CurState;
        } else {
            // Victims without a state machine show their death in AnimalMode instead.
            EXPECT_EQ(victim.AnimalMode, kDeathClip);
        }
        // Only the explosion hides part 1 of the body; after the other three deaths it stays
        // visible.
        EXPECT_EQ(PartOf(victim, 1).Flags.Has(ProjectFlag::Drawn), GetParam().Inflict != BlowUp);
        EXPECT_TRUE(play.RunUntil([&] { return !IsInWorld(&victim); }, 125));
    }
}

INSTANTIATE_TEST_SUITE_P(Persons, EveryType,
                         testing::Values(Death{"Bullet", Shoot}, Death{"Explosion", BlowUp}, Death{"Fire", Ignite},
                                         Death{"Gas", Gas}),
                         [](const auto& info) { return info.param.Name; });

TEST(Persons, EveryFighterHurtsItsTarget) {
    EmptyIsland play;
    const std::pair<ActorType, float> fighters[] = {
        {Officer, 100},  {Vakt1, 100}, {Vakt2, 100},     {Sailor, 100}, {Stromb, 100}, {Tsar, 100},
        {Traitor, -100}, {Vakt3, 250}, {EliteGuard, 12}, {Dog, 10},     {Vakt4, 50},   {GasGuard, 50},
    };
    for (const auto& [type, range] : fighters) {
        SCOPED_TRACE(GetShipTypeName(type));
        Player& hero = play.Hero();
        play.Place(kOpenGround + Vec3{0, 0, range});
        hero.Health = kTough;
        Player& fighter = AddPuppet(type, kOpenGround);
        SetLookFor(fighter, &hero);
        for (int tick = 0; tick < 600 && hero.Health == kTough; ++tick) {
            Control(play, fighter, 1, Button::Fire, 0, type == Dog ? 0.5f : 0);
        }
        EXPECT_LT(hero.Health, kTough);
        DeletePlayer(&fighter, Record::Free);
        // A wound that still arrives after the fighter is gone would count for the next one, since
        // the hero starts from kTough again. Hence the pause, 450 ticks after Vakt4 and 20 after
        // the others.
        play.Run(type == Vakt4 ? 450 : 20);
    }
}

// A player out of the list, such as a parked vehicle, must not keep a target or an attacker whose record is freed.
TEST(Persons, ADeletedPlayerIsForgottenByThoseOutOfTheListToo) {
    EmptyIsland play;
    Player& parked = AddPuppet(Vakt1, kOpenGround);
    Player& victim = AddPuppet(Vakt2, kOpenGround + Vec3{0, 0, 200});
    SetLookFor(parked, &victim);
    SetLastAttacker(parked, &victim);
    // Leaves the record alive but out of the list, so a deletion that only walked the list would
    // miss its two pointers.
    RemoveOrderPlayer(parked);
    DeletePlayer(&victim, Record::Free);
    EXPECT_EQ(parked.LookFor, nullptr);
    EXPECT_EQ(parked.LastAttacker, nullptr);
    AddOrderPlayer(&parked);
    DeletePlayer(&parked, Record::Free);
}

TEST(Persons, AGuardThrowsCrouchesAndRolls) {
    EmptyIsland play;
    Player& guard = AddPuppet(Vakt1, kOpenGround);
    SetLookFor(guard, &play.Hero());
    Control(play, guard, 29, Button::Throw);
    EXPECT_FALSE(HeldItem(guard)->Flags.Has(ProjectFlag::Drawn));
    EXPECT_THAT(ProjectsNamed("Grenade2"), testing::IsEmpty());
    // The grenade appears only now: after 29 ticks of Throw the held weapon is hidden, but no
    // grenade is in the world yet.
    Control(play, guard, 1, {});
    EXPECT_EQ(ProjectsNamed("Grenade2").size(), 1u);

    Control(play, guard, 60, Button::Jump);
    ASSERT_EQ(guard.Lower.CurState, kCrouched);
    Control(play, guard, 15, Button::Throw);
    // Crouched weapon states are numbered like the standing ones with kCrouchedWeapon added, so
    // taking it away allows a comparison with the standing range.
    EXPECT_TRUE(IsBetween(guard.Lower.CurState - kCrouchedWeapon, kRaiseRifle, kRaiseRifle + kFire));

    const Vec3 before = BodyOf(guard).Position.R;
    // One tick of Use starts the roll, and it runs on with no button held.
    Control(play, guard, 1, Button::Use);
    Control(play, guard, 45, {});
    EXPECT_GT(BodyOf(guard).Position.R.X - before.X, 15);
}

TEST(Persons, AHeadShotKillsAndTheDeadDropTheirWeapon) {
    EmptyIsland play;
    Player& guard = AddPuppet(Vakt2, kOpenGround);
    play.Run(5);
    const size_t before = ProjectsNamed("kpist").size();
    ShootAt(play, guard, 4);
    EXPECT_THAT(guard.Lower.CurState, testing::AnyOf(kDieHeadShot, kDieHeadShotOdd));
    EXPECT_EQ(ProjectsNamed("kpist").size(), before + 1);
}

TEST(Persons, AMovingCarRunsThemOverAndAParkedOneDoesNot) {
    EmptyIsland play;
    Player& car = *Play::Find(Car);
    const Project& hull = BodyOf(car);
    Player& walker = AddPuppet(Vakt1, hull.Position.R - hull.Dof.R * (hull.Radius + 30));
    Player& victim = AddPuppet(Vakt1, hull.Position.R + hull.Dof.R * 250);
    Control(play, walker, 100, {}, 0, 1);
    EXPECT_EQ(walker.Health, 150);

    ForceChangeVehicle(play.Hero(), &car, Boarding::Real);
    EXPECT_TRUE(play.RunUntil([&] { return victim.Health <= 0; }, 300, {.Forward = kFullMove}));
}

TEST(Persons, AllButTheDoctorDrown) {
    EmptyIsland play;
    for (const ActorType type : {Vakt1, DrMeyer}) {
        Player& swimmer = AddPuppet(type, {1300, 0, 100});
        Project& body = BodyOf(swimmer);
        // Puts the body 20 above the bottom; 40 ticks there must kill the guard and spare DrMeyer.
        SetProjectPosition(body, {1300, HeightR(body.LandFace, body.Position.R) - 20, 100});
        play.Run(40);
        EXPECT_EQ(swimmer.Health > 0, type == DrMeyer);
    }
}

TEST(Animals, ABirdCirclesAtItsHeightAndItsTimerEndsWithIt) {
    EmptyIsland play;
    const Vec3 start{0, -900, -1500};
    // An index equal to the number of records asks for one past the last.
    Player& bird = FetchNotUsedPlayer(nNotUsedPlayers());
    CreatePlayer(bird, AiBird, start);
    for (int second = 0; second < 60; ++second) {
        play.Run(36);
        ASSERT_NEAR(BodyOf(bird).Position.R.Y, start.Y, 200);
        ASSERT_LT(Distance(BodyOf(bird).Position.R, start), 800);
    }
    DeletePlayer(&bird, Record::Free);
    // A timer left behind by the deleted bird would fire in these ticks on a freed record.
    play.Run(120);
}

} // namespace
