/*
 * Creates smoke, fire, traces, sparks and blood in a running level and checks how they age, end,
 * are saved and collide. Most tests hang a chimney above the player as the source, run a number of
 * ticks and then look up the resulting projects by type. The camera stands at the player, so that
 * effects depending on the view are made.
 */
#include "actors/effects/blood.h"
#include "actors/effects/effect.h"
#include "actors/effects/fire.h"
#include "actors/effects/flashes.h"
#include "actors/effects/smoke.h"
#include "actors/effects/trace.h"
#include "actors/vehicles/vehicle_damage.h"
#include "game/flow/menu_state.h"
#include "game/session/riding.h"
#include "game/session/teams.h"
#include "support/actors.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Newest first.
std::vector<Project*> All(const char* type) {
    std::vector<Project*> found;
    // The type's index is looked up once, in the capture, and not again for each project.
    ForEachActiveProject([&, dataindex = GetDataIndex(type)](Project& project) {
        if (project.Dataindex == dataindex) found.push_back(&project);
    });
    return found;
}

class Effects : public testing::Test {
protected:
    Effects() { Camera().Position.R = Game.Body().Position.R; }

    // Hangs in the air and counts as seen from close by.
    Project& Chimney() {
        Project& chimney = SpawnEffect("debris1", kImmortal, {}, kSimulated);
        chimney.Position.R = Game.Body().Position.R - Vec3{0, 100, 0};
        // Set by hand, so that being seen does not depend on a drawn frame.
        chimney.DisplayedObject = chimney.Large();
        return chimney;
    }

    Play Game{kFirstNetworkLevel};
};

} // namespace

TEST_F(Effects, AFlameFadesInItsSecondHalfAndLeavesSmoke) {
    SpawnSmoke(Chimney(),
               {.Type = SmokeType::Fire | SmokeType::LeavesLargeSmoke, .Size = 2, .Alpha = 0.5f, .Lifetime = 20});
    const Project& flame = *All("smoke").at(0);
    // The tick that is about to run has the age 0.
    for (const auto& [ticks, alpha] : {std::pair{11, 127}, {5, 63}, {4, 12}}) {
        Game.Run(ticks);
        EXPECT_EQ(QuadFace(*flame.Large()).Alpha, alpha);
    }
    // The 21st tick ends the flame and puts the large smoke in its place.
    Game.Run(1);
    EXPECT_FALSE(flame.IsActive());
    // The vertex is a corner of a square reaching 20 to each side, hence the root of 2.
    EXPECT_NEAR(Length(All("bsmoke").at(0)->Large()->Vertices[0]->R), 20 * Sqrt(2), 0.01);
}

TEST_F(Effects, AnEmitterKeepsItsIntervalAndItsEndAcrossASave) {
    Project &first = Chimney(), &second = Chimney();
    AttachSmokeEmitter(first, {.Interval = 10, .Size = 3, .Duration = 25});
    ByteWriter out;
    SaveSmokeEmitter(first, out);
    // Four bytes lead the record, and the emitter's 52 follow. Without an emitter only the four
    // are written, as the trace test below shows.
    EXPECT_EQ(out.Size(), 4u + 52);
    // Freed so that every puff counted below comes from the restored emitter.
    FreeProject(first);

    ByteReader in(out.Data(), "saved");
    LoadSmokeEmitter(second, in);
    Game.Run(30);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(second.Extension, nullptr);
    // Two intervals of 10 fit into the duration of 25. The age limit leaves out smoke from before
    // the run.
    EXPECT_EQ(std::ranges::count_if(All("smoke"), [](const Project* puff) { return AgeOf(*puff) < 30; }), 2);
}

TEST_F(Effects, ATraceFollowsItsShellAndIsNotSavedAsSmoke) {
    Project& shell = Chimney();
    StartAirTrace(shell);
    Project& ribbon = *All("AirTrac").at(0);
    for (int tick = 0; tick < 20; ++tick) {
        MoveProject(shell, {0, 0, 40});
        Game.Run(1);
    }
    EXPECT_EQ(ribbon.Position.R, shell.Position.R);
    // The far end lies 8 ticks behind the shell, at 40 units a tick.
    EXPECT_NEAR(ribbon.Large()->Vertices.back()->R.Z, -8 * 40, 0.1);

    // The flag now claims a smoke emitter while the project still carries a trace. Saving must not
    // take one for the other, so it writes four zero bytes.
    ribbon.EffectFlags = EffectFlag::SmokeEmitter;
    ByteWriter out;
    SaveSmokeEmitter(ribbon, out);
    EXPECT_EQ(out.Data(), Bytes(4));

    // The ribbon outlasts its shell for a while and has to end by itself.
    FreeProject(shell);
    Game.Run(26);
    EXPECT_FALSE(ribbon.IsActive());
}

TEST_F(Effects, AFlameOnACarBurnsItsDriverForTwelveSeconds) {
    Player& car = *Play::Find(ActorType::Car);
    Project& collider = Chimney();
    // Nobody sits in the car yet, so the flame does not set it alight.
    FlameHit(collider, &BodyOf(car), 0, nullptr, nullptr);
    EXPECT_FALSE(BodyOf(car).Flags.Has(ProjectFlag::LightOn));

    ForceChangeVehicle(Game.Hero(), &car, Boarding::Real);
    FlameHit(collider, &BodyOf(car), 0, nullptr, nullptr);
    Game.Run(200);
    // A hit during the burning must not start the time anew. The fire lasts 436 ticks at one
    // health per 8, about 54; a restart would burn through all 600 ticks and cost 75.
    FlameHit(collider, &BodyOf(car), 0, nullptr, nullptr);
    Game.Run(400);
    EXPECT_NEAR(Game.Hero().Health, 100 - 436 / 8, 1);
    EXPECT_FALSE(Game.Body().Flags.Has(ProjectFlag::LightOn));
}

TEST_F(Effects, TheEffectLevelThinsSparksAndBlood) {
    const struct {
        uint8_t Level;
        size_t Sparks, Blood;
    } cases[] = {{63, 0, 0}, {64, 1, 2}, {191, 3, 2}};
    const Project& source = Chimney();
    for (const auto& [level, sparks, blood] : cases) {
        // The levels lie on both sides of a threshold: 63 gives nothing, while 64 lets one of the
        // three sparks through.
        Options.EffectLevel = level;
        SpawnSparks(source, 3);
        SpawnBloodSpurt(source.Position.R);
        EXPECT_EQ(All("stflar1").size(), sparks) << +level;
        EXPECT_EQ(All("stblood").size(), blood) << +level;
        // Lets the effects die out, so that the next case counts from zero.
        Game.Run(40);
    }
}

TEST_F(Effects, APoolSpreadsForItsTime) {
    const Project& pool = SpawnBloodPool(Game.Body());
    Game.Run(60);
    EXPECT_EQ(pool.Large()->Vertices[3]->R.X, 9.5f);
}

// What every machine makes alike is in the way as its template is; what depends on this machine's view is not.
TEST_F(Effects, OnlyWhatEveryMachineMakesIsInTheWay) {
    // Calls the body's own hit callback directly with a bullet made for the purpose, so no aim or
    // flight is involved.
    const auto shoot = [](Project& body) {
        Project& bullet = GetProject("GunShot");
        bullet.ShotKind = ShotBit::Projectile;
        bullet.ContactDamage = 10;
        const Vec3 point{};
        body.HitCallback(body, &bullet, 0, &point, nullptr);
        FreeProject(bullet);
    };
    const auto inTheWay = [](const char* type) {
        // The list needs a name because the count runs over it after the call that made it.
        const std::vector<Project*> all = All(type);
        return std::ranges::count_if(all, [](const Project* effect) { return effect->Flags.HasAll(kCollides); });
    };
    const Vec3 near = Game.Body().Position.R + Vec3{0, 0, 60};
    shoot(BodyOf(AddPuppet(ActorType::Vakt1, near)));
    ASSERT_EQ(All("blood").size(), 1u);
    EXPECT_EQ(inTheWay("blood"), 1);

    AddRedPlayer(TeamOf(Game.Hero()));
    // The new player is the last in the table. He is put where the guard was hit, so only the kind
    // of victim differs.
    SetProjectPosition(BodyOf(*PlayersTable.back()), near);
    shoot(BodyOf(*PlayersTable.back()));
    ASSERT_EQ(All("blood").size(), 2u);
    // Two bloods exist by now, but the player's does not collide, so the count stays at the
    // guard's one.
    EXPECT_EQ(inTheWay("blood"), 1);

    Player& car = *Play::Find(ActorType::Car);
    // The sparks depend on the view, so the camera has to be at the car before it blows up.
    Camera().Position.R = BodyOf(car).Position.R;
    DamageVehicle(BodyOf(car), nullptr, 10000, nullptr, nullptr);
    EXPECT_GT(All("stflar1").size(), 1u); // the shock wave's, and the fireball's or the sparks
    EXPECT_EQ(inTheWay("stflar1"), 1);
}
