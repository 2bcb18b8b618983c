// The panels of the running game.
#include "actors/placement.h"
#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/items.h"
#include "game/interface/panels/panel.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "support/fake_screen.h"
#include "support/play.h"
#include "world/views.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Long enough for every fade, and for the camera to glide to its place.
void DrawFrames(int frames = 40) {
    WatchRealScreen();
    for (; frames > 0; --frames) {
        // Clearing before each frame leaves only the last frame's quads and text to be checked,
        // however many frames were drawn.
        ClearDrawn();
        DisplayWorld();
    }
}

// A panel that has faded out reads as nothing, so a value left over in a hidden panel cannot pass
// for a shown one. The number is taken from the panel's last element.
std::optional<int> Reading(PanelId id) {
    const InterfacePanel& panel = GetPanel(id);
    return panel.Alpha > 0 ? std::optional(panel.Elements.back().Value) : std::nullopt;
}

// The hand's last child is taken to be the item just added, so the item must be added before the
// selection.
void Wield(Play& play, const char* weapon) {
    AddPlayerItem(play.Hero(), GetProject(weapon));
    Project& hand = *Pro[play.Hero().Hand];
    SelectHandChild(hand, static_cast<int>(hand.Children.size()) - 1);
    play.Run(2);
}

TEST(Status, ThePanelsFollowTheHeroAndThenTheVehicle) {
    Play play(1);
    Player& hero = play.Hero();
    hero.Health = 35;
    hero.FuelAmmo = 77;
    DrawFrames(12);
    EXPECT_EQ(Reading(PanelId::Health), 35);
    EXPECT_EQ(Reading(PanelId::VehicleStance), std::nullopt);

    // On foot the VehicleStance panel stays hidden until these two are set. Then it shows the
    // hero's own HitPoints, here 50, and once he rides it shows the plane's.
    hero.ArmourFactor = 0.5f;
    hero.HitPoints = 50;
    for (const char* item : {"gun", "rifle1", "snipegun", "kpist", "grenade", "detonat", "bazooka", "gasw", "key",
                             "key2", "bottle", "gasmask", "ski"}) {
        AddPlayerItem(hero, GetProject(item));
    }
    // Wielded after the other items so that flamew is the one in hand: the Ammo panel then reads
    // FuelAmmo, the 77 set at the start.
    Wield(play, "flamew");
    play.Run(8);
    DrawFrames(12);
    play.Capture("on_foot.tga");
    EXPECT_EQ(Reading(PanelId::VehicleStance), 50);
    EXPECT_EQ(Reading(PanelId::Ammo), 77);

    Player& plane = NewVehicle(ActorType::Plane, nullptr, play.Body().Position.R - Vec3{0, 100, 0});
    ForceChangeVehicle(hero, &plane, Boarding::Real);
    play.Run(1);
    plane.Fuel = 0.05f;
    plane.HeavyAmmo = 4;
    DrawFrames(12);
    EXPECT_EQ(Reading(PanelId::VehicleStance), plane.HitPoints);
    EXPECT_EQ(Reading(PanelId::SecondaryAmmo), 4);
    EXPECT_EQ(GetPanel(PanelId::FuelWarning).Alpha, 1);
    EXPECT_EQ(GetPanel(PanelId::AltitudeWarning).Alpha, 0) << "low, but slow";
    // No tick is run between the two checks, so the speed alone must bring up the altitude
    // warning.
    BodyOf(plane).Velocity = {0, 0, 6};
    DrawFrames(12);
    play.Capture("flying.tga");
    EXPECT_EQ(GetPanel(PanelId::AltitudeWarning).Alpha, 1);

    hero.Health = 0;
    DrawFrames(1);
    EXPECT_TRUE(DrawnQuads("Target").empty());
}

TEST(Status, TheScopeZoomsInSixteenFramesUntilACameraLockEndsIt) {
    Play play(1);
    Wield(play, "snipegun");
    DrawFrames();
    ASSERT_TRUE(IsFirstPersonView());
    const float normal = ProjectionPlane;

    // The zoom advances with drawn frames, not ticks. After 15 frames the plain sight is still
    // drawn, and the 16th brings the scope's four quads and the full factor of 16.
    play.Hero().WeaponState = WeaponState::Engaged;
    DrawFrames(15);
    EXPECT_EQ(DrawnQuads("Target").size(), 1u);
    DrawFrames(1);
    EXPECT_EQ(DrawnQuads("snipemod").size(), 4u);
    EXPECT_EQ(ProjectionPlane, 16 * normal);
    play.Capture("scope.tga");

    // The lock lasts 5 ticks, which the Run(5) below uses up. One frame is drawn before each
    // check, and the hero is invulnerable only in between.
    StartCameraLock("tower.goal", 5, {.Distance = 300});
    DrawFrames(1);
    EXPECT_EQ(ProjectionPlane, normal);
    EXPECT_EQ(play.Hero().WeaponState, WeaponState::Ready);
    EXPECT_TRUE(play.Body().Flags.Has(ProjectFlag::Invulnerable));
    play.Run(5);
    DrawFrames(1);
    EXPECT_FALSE(play.Body().Flags.Has(ProjectFlag::Invulnerable));
}

TEST(Status, ANetworkGameHasNameTagsAndScoreTables) {
    Play play(kFirstNetworkLevel);
    AddRedPlayer(kTeamB);
    Player& other = *PlayersTable[1];
    play.Hero().Team = kTeamA;
    other.Team = kTeamB;
    SetPlayerStatus(play.Hero(), "Ada", 3, 1);
    SetPlayerStatus(other, "Brunhilde", 7, 2);
    DrawFrames();
    // At 150 all nine letters of Brunhilde are drawn, while at 1200 only three quads are. The
    // other player is put straight ahead of the hero, so that the tag is in view.
    for (const auto& [distance, letters] : {std::pair{1200.0f, 3u}, {150.0f, 9u}}) {
        BodyOf(other).Position.R = play.Body().Position.R + play.Body().Dof.R * distance;
        DrawFrames(1);
        EXPECT_EQ(DrawnQuads("font").size(), letters);
    }
    play.Capture("name_tag.tga");

    ScoreTableKeyHeld = true;
    DrawFrames(2);
    play.Capture("deathmatch.tga");
    // A row runs together the name, the two numbers of SetPlayerStatus and their difference: 3, 1
    // and 2 for Ada, 7, 2 and 5 for Brunhilde.
    EXPECT_THAT(DrawnText(), HasSubstr("Ada312\nBrunhilde725\nDeathMatch"));
    PlayInfo.Mode = GameMode::Teams;
    DrawFrames(1);
    play.Capture("teams.tga");
    EXPECT_THAT(DrawnText(), HasSubstr("Brunhilde725\nRed Team725\nTotal Team Score:5"));

    ScoreTableKeyHeld = false;
    SetSessionStop(SessionStop::GameFull);
    DrawFrames(1);
    play.Capture("stopped.tga");
    // A name tag accounts for nine quads at most, so more than 40 means that the stop message is
    // drawn.
    EXPECT_GT(DrawnQuads("font").size(), 40u);
}

} // namespace
