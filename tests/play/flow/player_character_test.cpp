/*
 * Drives the hero through the tick input and the mouse counts, and checks the movement states,
 * distances, view and health that come of it; the last tests build vehicles directly. Most tests
 * put the hero on an empty island, let some ticks pass for a state to settle, and measure after
 * that. Y grows downward throughout, so a higher place has the smaller Y. Speeds are in units a
 * tick, and angles are read from the direction vectors.
 */
#include "actors/creation.h"
#include "actors/persons/health.h"
#include "actors/persons/red.h"
#include "actors/persons/red_gear.h"
#include "actors/persons/states.h"
#include "actors/placement.h"
#include "base/text.h"
#include "game/session/lobby_link.h"
#include "game/session/riding.h"
#include "game/session/tick.h"
#include "platform/media/sound_channels.h"
#include "platform/shell/main_window.h"
#include "support/actors.h"
#include "support/fatal.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/screen.h"

#include <gmock/gmock.h>

namespace {

constexpr Vec3 kLake{1300, 0, 100};
constexpr Vec3 kHillside{-1400, 0, -1500}; // it falls toward +x

// The horizontal way from start to end, not the length of the path: a hero who goes out and comes
// back has travelled nothing.
Vec3 Travel(Play& play, int ticks, PlayerInput input) {
    const Vec3 start = play.Body().Position.R;
    play.Run(ticks, input);
    return Flat(play.Body().Position.R - start);
}

// Ground minus body, since Y grows downward; positive while the body is above the ground.
float HeightAboveGround(const Project& body) { return HeightR(body.LandFace, body.Position.R) - body.Position.R.Y; }

void UseSelectedItem(Play& play) {
    // The use button acts once a second, about 36.4 ticks, so 40 idle ticks make sure that an
    // earlier press no longer blocks this one.
    play.Run(40);
    play.Run(1, {.Buttons = KeyCodeButtons(kKeyNextItem)});
    play.Run(10);
    play.Run(1, {.Buttons = Button::Use});
}

TEST(PlayerCharacter, StandsWalksRunsAndSideSteps) {
    EmptyIsland play;
    const struct {
        PlayerInput Input;
        Vec3 PerTick;
        int State;
    } gaits[] = {
        {{}, {}, kStand},
        {{.Forward = kFullMove}, {0, 0, 3.3f}, kRun},
        {{.Forward = 4}, {0, 0, 1.09f}, kWalk},
        {{.Forward = -kFullMove}, {0, 0, -3.3f}, kRunBack},
        {{.Side = kFullMove}, {-1.88f, 0, 0}, kStepRight},
    };
    for (const auto& gait : gaits) {
        play.Place(kOpenGround + Vec3{0, 0, 200});
        // Lets the change of gait finish, so that the 30 ticks measured next hold the steady speed
        // only.
        play.Run(20, gait.Input);
        const Vec3 perTick = Travel(play, 30, gait.Input) / 30;
        EXPECT_LT(Distance(perTick, gait.PerTick), 0.2f) << perTick.X << ", " << perTick.Z;
        EXPECT_EQ(play.Hero().Lower.CurState, gait.State);
        EXPECT_NEAR(HeightAboveGround(play.Body()), kRedLegsDrop, 0.5f);
    }
}

TEST(PlayerCharacter, JumpsAndSurvivesAShortFallButNotALongOne) {
    EmptyIsland play;
    play.Place(kOpenGround);
    play.Run(20);
    play.Run(1, {.Buttons = Button::Jump});
    play.Run(8);
    EXPECT_EQ(play.Hero().Lower.CurState, kJump);
    EXPECT_GT(HeightAboveGround(play.Body()), kRedLegsDrop + 3);

    // The deadly fall has to come last, as the dead hero serves the checks below. Taking the
    // height from Y lifts the body.
    for (const auto& [height, health] : {std::pair(100.0f, 100), std::pair(300.0f, 0)}) {
        SetProjectPosition(play.Body(), play.Body().Position.R - Vec3{0, height, 0});
        play.Run(100);
        EXPECT_EQ(play.Hero().Health, health);
    }
    EXPECT_EQ(play.Hero().Lower.CurState, kDieFront);
    EXPECT_LT(Length(Travel(play, 20, {.Forward = kFullMove})), 0.5f);
}

TEST(PlayerCharacter, TreadsWaterSwimsSlowlyAndWalksAshore) {
    EmptyIsland play;
    play.Place(kLake, {-1, 0, 0});
    ASSERT_TRUE(HasWaterFace(play.Body().LandFace));
    play.Run(30);
    EXPECT_EQ(play.Hero().Lower.CurState, kTreadWater);
    // On water the shadow is hidden; the end of the test checks that it comes back ashore.
    EXPECT_FALSE(PartOf(play.Hero(), kRedShadow).Flags.Has(ProjectFlag::Drawn));

    const PlayerInput ahead{.Forward = kFullMove};
    play.Run(20, ahead);
    // The hero faces -x, so swimming ahead makes X fall, at about a third of the running speed of
    // 3.3.
    EXPECT_NEAR(Travel(play, 30, ahead).X / 30, -1.07f, 0.2f);
    EXPECT_EQ(play.Hero().Upper.CurState, kSwim);
    EXPECT_TRUE(play.RunUntil([&] { return play.Hero().Lower.CurState == kRun; }, 1500, ahead));
    EXPECT_TRUE(PartOf(play.Hero(), kRedShadow).Flags.Has(ProjectFlag::Drawn));
}

TEST(PlayerCharacter, SkisDownhillUntilTheSkisAreTakenOffOrReachWater) {
    EmptyIsland play;
    PickUp(play, "ski");
    play.Place(kHillside, {1, 0, 0});
    UseSelectedItem(play);
    // No key is held: the slope alone has to carry the hero.
    EXPECT_GT(Travel(play, 200, {}).X, 150);
    EXPECT_EQ(play.Hero().Lower.CurState, kSki);

    play.Run(1, {.Buttons = Button::Use});
    play.Run(30);
    EXPECT_FALSE(IsOnSkis(play.Hero()));
    EXPECT_LT(Length(Travel(play, 20, {})), 2);

    UseSelectedItem(play);
    ASSERT_TRUE(IsOnSkis(play.Hero()));
    play.Place(kLake);
    play.Run(30);
    EXPECT_FALSE(IsOnSkis(play.Hero()));
    EXPECT_EQ(play.Hero().Lower.CurState, kTreadWater);
}

TEST(PlayerCharacter, TheMouseTurnsTheBodyAndTiltsTheEye) {
    EmptyIsland play;
    play.Place(kOpenGround);
    play.Run(1);
    MouseDeltaX = MouseDeltaY = 5;
    play.Run(1);
    const Vec3 gaze = PartOf(play.Hero(), kRedAim).Dof.R;
    EXPECT_GT(gaze.X, 0.005f);
    EXPECT_GT(gaze.Y, 0.005f);
    // The body turns but stays level; the tilt goes to the eye alone.
    EXPECT_EQ(play.Body().Dof.R.Y, 0);
    EXPECT_EQ(MouseDeltaX, 0);
}

// 1/600 of a radian a count, weighed by the sixtieths of a second of one tick.
constexpr float kTurnPerCount = -1.6483517f / 600;

// In the sense of Turn.
float Heading(const Project& body) { return Atan2(-body.Dof.R.X, body.Dof.R.Z); }

// What the mouse did during a ride steered the vehicle's gun, not the rider.
TEST(PlayerCharacter, ALookAfterARideTurnsOnlyByTheCountsSinceTheLastTick) {
    EmptyIsland play;
    Player& car = *Play::Find(ActorType::Car);
    ForceChangeVehicle(play.Hero(), &car, Boarding::Real);
    play.Run(1);
    MouseDeltaX = 800;
    // Two seconds take in the counts made while riding and also let the use button act again after
    // boarding.
    play.Run(SecondsToTicks(2));
    EXPECT_EQ(MouseDeltaX, 0) << "the counts of a ride are let go";
    MouseDeltaX = 6;
    play.Run(1, {.Buttons = Button::Use});
    ASSERT_EQ(VehicleOf(play.Hero()), nullptr);
    // Six counts give about -0.0165 radians. Had the 800 of the ride been kept, the turn would be
    // more than a hundred times that.
    EXPECT_NEAR(play.Hero().Turn, 6 * kTurnPerCount, 1e-5f);
    EXPECT_EQ(MouseDeltaX, 0);
}

// The ticks that fall due while a frame is drawn run together after it, and the first of them finds all the counts
// that came meanwhile.
float TurnInASecond(Play& play, int framesPerSecond) {
    constexpr int kCounts = 360;
    const float start = Heading(play.Body());
    int ticks = 0;
    for (int frame = 1; frame <= framesPerSecond; ++frame) {
        Play::PassTime(1.0 / framesPerSecond);
        // Both rates divide 360 evenly, into 36 or 10 counts a frame; with another rate the
        // integer division would lose some.
        MouseDeltaX += kCounts / framesPerSecond;
        // The number due is worked out from the start and cut to whole ticks, so no error adds up.
        // At 10 frames a second and 36.4 ticks, the first frame brings 3 and the second 4; either
        // rate ends at 36.
        for (const auto due = static_cast<int>(frame * kTicksPerSecond / framesPerSecond); ticks < due; ++ticks) {
            play.Send(DP_TICKINPUT, PackTickInput({.PlayerCount = 1}));
        }
        DispatchLobbyMessages();
        RunPendingTicks();
    }
    return Heading(play.Body()) - start;
}

TEST(PlayerCharacter, TheSameMouseMotionTurnsAsFarAtAnyFrameRate) {
    EmptyIsland play;
    play.Place(kOpenGround);
    const float slow = TurnInASecond(play, 10), fast = TurnInASecond(play, 36);
    // About -0.989 radians, small enough for a plain difference of two headings, clear of the jump
    // that Atan2 makes at half a turn.
    EXPECT_NEAR(slow, 360 * kTurnPerCount, 1e-3f);
    EXPECT_NEAR(fast, slow, 1e-3f);
}

TEST(PlayerCharacter, InANetworkGameOnlyTheTicksInputMovesTheView) {
    Play play(128);
    play.Place({0, 0, -500});
    play.Run(2);
    const Project& eye = PartOf(play.Hero(), kRedAim);
    // The screen's aspect and the local mouse are set to values that would change the result if
    // they were used. In a network game they must not be, or the machines would drift apart.
    AspectFactor = 0.75f;
    MouseDeltaX = 300;
    play.Run(1, {.Pitch = kFullAim, .Turn = kFullAim, .Buttons = Button::DirectAim});
    // One tick of full aim turns as far as 100 counts at kTurnPerCount, the same for pitch and
    // turn.
    EXPECT_NEAR(Asin(eye.Dof.R.Y), 0.2747f, 0.001f);
    EXPECT_NEAR(Asin(play.Body().Dof.R.X), -0.2747f, 0.001f);

    play.Run(100, {.Pitch = kFullAim});
    // A hundred ticks at 0.2747 would take the eye round several times. It has to stop at a sine
    // of 0.92, about 67 degrees, still upright.
    EXPECT_NEAR(eye.Dof.R.Y, 0.92f, 0.02f);
    EXPECT_GT(eye.Up.R.Y, 0);
}

TEST(PlayerCharacter, ArmourTakesItsShareUntilItBreaks) {
    EmptyIsland play;
    Player& hero = play.Hero();
    hero.ArmourFactor = 0.5f;
    hero.HitPoints = 20;
    const auto after = [&](int amount) {
        ChangeHealth(hero, amount);
        return std::tuple<int, int, float>(hero.Health, hero.HitPoints, hero.ArmourFactor);
    };
    // Half of 30 goes to the armour, 20 - 15 = 5, and half to the health, 100 - 15 = 85.
    EXPECT_EQ(after(-30), std::tuple(85, 5, 0.5f));
    // The armour owes 15 again but has 5 left. It breaks and its factor falls to 0, yet the health
    // loses only its own 15.
    EXPECT_EQ(after(-30), std::tuple(70, 0, 0.0f));
    // Added to 70 in 32 bits this would overflow; the health has to stop at 100.
    EXPECT_EQ(after(INT32_MAX), std::tuple(100, 0, 0.0f));
    // The low 16 bits of this amount are all zero, so a cut to that width would make it no damage
    // at all.
    EXPECT_EQ(after(-65536), std::tuple(0, 0, 0.0f));
    // Healing does not bring back the dead.
    EXPECT_EQ(after(50), std::tuple(0, 0, 0.0f));
    play.Run(1);
    EXPECT_EQ(hero.Upper.CurState, kDieLowerLeft);
}

TEST(PlayerCharacter, AChangeOfNothingIsAHitSurvived) {
    EmptyIsland play;
    // Counts the sound channels that belong to the hero's body and play one of the hit sounds.
    const auto groans = [&] {
        return std::ranges::count_if(VChaList, [&](const VCha& channel) {
            return channel.Project == &play.Body() && channel.Sound->Name.find("GRHIT") != std::string::npos;
        });
    };
    ChangeHealth(play.Hero(), 0);
    play.Run(1);
    EXPECT_EQ(play.Hero().Health, 100);
    EXPECT_EQ(groans(), 1);
}

TEST(Actors, ANewVehicleTurnsToItsMarkerWithItsWheelsAndIsParked) {
    EmptyIsland play;
    const Vec3 place = play.Body().Position.R + Vec3{100, 0, 0};
    // The marker must stand at the vehicle's place before the vehicle is made, as its direction is
    // what the new hull takes over.
    Project& marker = GetProject();
    marker.Position.R = place;
    marker.Dof.R = {-0.6f, 0, -0.8f};

    const Player& car = NewVehicle(ActorType::Car, play.Body().LandFace, place);
    const Project& hull = BodyOf(car);
    EXPECT_LT(Distance(hull.Dof.R, marker.Dof.R), 0.001f);
    EXPECT_TRUE(car.Flags.Has(PlayerFlag::Suspended));
    for (const Bumper& bumper : bumperlist) {
        if (bumper.Body != &hull) continue;
        EXPECT_EQ(bumper.Wheel->Mother, nullptr);
        // Wheels are projects without a mother, so they do not turn with the hull by themselves.
        // Seen from the turned hull, each has to be at its rest position.
        EXPECT_LT(Length(Flat(WorldToLocal(hull, bumper.Wheel->Position.R - place) - bumper.RestPosition)), 0.1f);
    }
    // A new plane has its nose 15 degrees up: the sine is 0.259, and negative because Y grows
    // downward.
    EXPECT_NEAR(BodyOf(NewVehicle(ActorType::Plane, nullptr, place)).Dof.R.Y, -Sin(kPi / 12), 0.001f);

    const Player& submarine = NewVehicle(ActorType::Submarine, nullptr, kLake);
    // Building the submarine also adds its gun, which is then the last entry of the table and
    // already rides in it.
    const Player& gun = *NotUsedPlayersTable.back();
    EXPECT_EQ(VehicleOf(gun), &submarine);
    EXPECT_EQ(gun.DeleteFunc, nullptr);
}

TEST(Actors, ATypeThatCannotBeBuiltIsFatal) {
    Player player;
    // The message names the type where a name is known; 57 has none and appears as its number.
    for (const auto& [number, name] :
         {std::pair(3, "heli"), {15, "SPIDER"}, {19, "TRAILER"}, {37, "GOGGLES"}, {57, "57"}}) {
        EXPECT_EQ(FatalText([&] { CreateShip(player, static_cast<ActorType>(number), {}); }),
                  Format("Type not found in CreateShip %s", name));
    }
}

} // namespace
