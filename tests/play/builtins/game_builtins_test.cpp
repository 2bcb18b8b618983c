/*
 * Calls the game's built-ins one at a time through BuiltinFixture and checks the values that they
 * write, the state that they change, the text that they print and the fatal errors that they
 * raise. Who the script belongs to decides many results, so the tests move Own from the unowned
 * Rock to a part of the hero, a vehicle or a guard and call again. Calls within a test build on
 * each other: later checks start from the state that earlier ones left.
 */
#include "actors/creation.h"
#include "actors/persons/ground_contact.h"
#include "actors/placement.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/dialogue/dialogue.h"
#include "game/interface/items.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "platform/media/sound.h"
#include "platform/media/sound_channels.h"
#include "play/builtins/builtin_fixture.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "world/random_table.h"
#include "world/upcalls.h"
#include "world/views.h"
#include "world/world_objects.h"

#include <cstring>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameBuiltins : public BuiltinFixture {
protected:
    // The type of the item that the call drops.
    std::string Dropped(const char* builtin, const auto&... arguments) {
        // A new project goes to the head of ActiveProjects, so an unchanged head means that
        // nothing was dropped.
        const Project* newest = ActiveProjects;
        Call(builtin, arguments...);
        return ActiveProjects == newest ? "" : ToLower(GetDataIndexName(ActiveProjects->Dataindex));
    }

    // Scripts name projects by these indices. The base class is built first, so Game and Car are
    // ready here.
    const int HeroBody = Game.Body().ProInx, CarBody = BodyOf(Car).ProInx;
};

// The files that the project's channels play, in lower case.
std::vector<std::string> SoundsOn(const Project& project) {
    std::vector<std::string> names;
    for (const VCha& channel : VChaList) {
        if (channel.Project == &project) names.push_back(ToLower(channel.Sound->Name));
    }
    // Sorted so that the checks don't depend on which channel plays which sound.
    std::ranges::sort(names);
    return names;
}

} // namespace

TEST_F(GameBuiltins, ReadAndChangePlayers) {
    const auto stats = [&] {
        std::vector<float> values;
        for (int which = 0; which <= 5; ++which) values.push_back(Call("ZOLReadPlayer", 0, which, kR));
        return values;
    };
    // The two calls for number 1 add up, 50 and 5 making 55.
    for (const auto& [which, value] :
         {std::pair(0, -10.0), {1, 50}, {1, 5}, {2, 20}, {3, 0.5}, {4, 40}, {5, 7}, {6, 1}}) {
        Call("ZOLChangePlayer", 0, which, value);
    }
    EXPECT_THAT(stats(), ElementsAre(90, 55, 20, 0.5, 40, 7));
    // These do not add: 8 takes value 1 from 55 to 20 and 10 takes value 4 from 40 to 30, while 9
    // leaves all six as they were.
    for (const auto& [which, value] : {std::pair(8, 20), {9, 80}, {10, 30}}) Call("ZOLChangePlayer", 0, which, value);
    EXPECT_THAT(stats(), ElementsAre(90, 20, 20, 0.5, 30, 7));

    EXPECT_EQ(Call("ZOLGetPlayerInx", 0, kR), HeroBody);
    EXPECT_EQ(Call("ZOLGetLocalNr", kR), 0);
    EXPECT_EQ(Call("ZOLIsTeamA", 0, kR), 1);
    // Rock belongs to nobody, hence -1 here, no armour, and the fatal errors below.
    EXPECT_EQ(Call("ZOLGetPlayerNr", kOwn, kR), -1);
    EXPECT_EQ(Call("ZOLGetArmor", kR), 0);
    EXPECT_EQ(Error("ZOLGetPlayerPro", kR), "ZOLGetPlayerPro, this is not a Player");
    EXPECT_EQ(Error("ZOLSetTeam", 2), "Player NULL in ZOLSetTeam");
    SetOwner(Other, &Hero);
    Call("ZOLSetSamePlayer", Other.ProInx);
    EXPECT_EQ(Other.Owner, nullptr) << "from a project that nobody owns";
    Call("ZOLSetScore", 1, 0, 3);
    Call("ZOLSetScore", 0, 1, 99);
    EXPECT_THAT((std::array{Teams[kTeamA].Points, Teams[kTeamB].Points, StatusRows[0].Score}), ElementsAre(3, 0, 10));

    // From here on the script belongs to a part of the hero, so the calls that found no player
    // above now answer for him.
    Own = &PartOf(Hero, 1);
    EXPECT_EQ(Call("ZOLGetPlayerPro", kR), HeroBody);
    EXPECT_EQ(Call("ZOLGetPlayerNr", kOwn, kR), 0);
    EXPECT_EQ(Call("ZOLGetArmor", kR), 90);
    EXPECT_EQ(Call("ZOLTeamMate", CarBody, kR), 1);
    Call("ZOLSetTeam", 6);
    EXPECT_EQ(Call("ZOLTeamMate", CarBody, kR), 0);
    Call("ZOLSetSamePlayer", Rock.ProInx);
    EXPECT_EQ(Rock.Owner, &Hero);
    Call("ZOLSetPlayerFire");
    EXPECT_EQ(Hero.Buttons, Button::Fire);
    // These flags are set through the body: part 1, the script's own, is refused although the hero
    // owns it.
    EXPECT_EQ(Error("ZOLSetPlayerFlags", kOwn, 1, 0), "ZOLSetPlayerFlags() player not found");
    Call("ZOLSetPlayerFlags", HeroBody, 1, 0);
    Call("ZOLGasMask", kOwn, 1);
    EXPECT_TRUE(Hero.Flags.HasAll(PlayerFlag::ReportsDeath | PlayerFlag::GasMask));
    EXPECT_EQ(Call("ZOLIsDead", kR), 0);
    Hero.Health = 0;
    EXPECT_EQ(Call("ZOLIsDead", kR), 1);
}

TEST_F(GameBuiltins, MakeAndChangeVehicles) {
    // The result is 1 because Car already holds place 0 in NotUsedPlayersTable. The direction of
    // length 3 is brought to length 1.
    const Vec3 made = Call3("ZOLNewVehicle", kR, kS, ActorType::Truck, Vec3{0, -80, -2000}, Vec3{3, 0, 0});
    ASSERT_EQ(made.X, 1);
    Player& truck = *NotUsedPlayersTable[1];
    const int body = BodyOf(truck).ProInx;
    EXPECT_EQ(made.Y, Call("ZOLGetProInstanceNr", body, kR));
    EXPECT_THAT(BodyOf(truck).Dof.R, IsNear(Vec3{1, 0, 0}));
    EXPECT_EQ(Call("ZOLProIsVehicle", body, kR), 1);
    EXPECT_EQ(Call("ZOLProIsVehicle", HeroBody, kR), 0);

    truck.Fuel = 0.5f;
    truck.Bullets = 0;
    for (const auto& [which, value] : {std::pair(7, 400.0), {2, 50}, {2, -100}, {6, 0.7}, {1, 9}}) {
        Call("ZOLSetVehicleStat", body, which, value);
    }
    EXPECT_EQ(Call("ZOLReadVehicleStat", body, 2, kR), 0.75f);
    // The 0.7 reads back as 1. On a project that is no vehicle, reading gives 0 and setting is
    // fatal.
    EXPECT_EQ(Call("ZOLReadVehicleStat", body, 6, kR), 1);
    EXPECT_EQ(Call("ZOLReadVehicleStat", HeroBody, 6, kR), 0);
    EXPECT_EQ(truck.Bullets, 9);
    EXPECT_THAT(Error("ZOLSetVehicleStat", HeroBody, 1, 1), HasSubstr("Can't find vehicle"));

    // Takes a place in NotUsedPlayersTable, whereas disabling and the stats take a project.
    Call("ZOLEnableVehicle", 1);
    EXPECT_FALSE(truck.Flags.Has(PlayerFlag::Suspended));
    Own = &BodyOf(truck);
    Call("ZOLDisableVehicle", kOwn);
    EXPECT_TRUE(truck.Flags.Has(PlayerFlag::Suspended));
    EXPECT_EQ(Call("ZOLPlayerHasVehicle", 0, kR), -1);
    Call("ZOLChangeVehicle", 0, 1);
    EXPECT_EQ(Call("ZOLPlayerHasVehicle", 0, kR), Own->Dataindex);
    // Taking over the truck makes its body the hero's, so the script on it has a player now.
    EXPECT_EQ(Call("ZOLGetPlayerNr", kOwn, kR), 0);
}

// From a project that nobody owns, a script can leave every part of an armed vehicle to nobody. The vehicle goes on
// firing, and its parts do nothing of their own, as a wreck's parts do.
TEST_F(GameBuiltins, ArmedVehiclesBearPartsThatNobodyOwns) {
    float x = 0;
    for (const ActorType type : {ActorType::Car, ActorType::Tank2, ActorType::Tank3, ActorType::AaGun3,
                                 ActorType::GgGun, ActorType::BunkerS}) {
        Player& vehicle = NewVehicle(type, nullptr, {x += 300, -300, -1500});
        ResumePlayer(vehicle);
        vehicle.Flags.Set(PlayerFlag::ComputerDriven);
        // Own is Rock, which has no owner, and that is what each part is given.
        for (const int part : PartIndices(vehicle)) Call("ZOLSetSamePlayer", part);
        EXPECT_TRUE(std::ranges::none_of(PartIndices(vehicle), [](int part) { return Pro[part]->Owner; }));
        vehicle.Buttons = Button::Fire;
        Game.Run(8);
        // Recoil is the trace of a shot; the sum leaves open which barrel fired it.
        EXPECT_GT(vehicle.RecoilLeft + vehicle.RecoilRight, 0) << GetShipTypeName(type);
    }
}

TEST_F(GameBuiltins, HandOutAndDropItems) {
    Project& key = GetProject("key");
    // Rock has no owner, so its own script has nobody to give the item to.
    EXPECT_EQ(Error("ZOLAddItem", kOwn, key.ProInx), "ZOLAddItem(-1)");
    EXPECT_EQ(Call("ZOLPlayerHasItem", 0, "key", kR), 0);
    Call("ZOLAddItem", 0, key.ProInx);
    EXPECT_EQ(Call("ZOLPlayerHasItem", 0, "key", kR), 1);
    EXPECT_EQ(Call("ZOLPlayerHasItem", kOwn, "key", kR), 0);
    Call("ZOLSetItemTextureNr", key.ProInx, 3.9);
    EXPECT_EQ(ItemIcon(key), 3);
    Own = &Game.Body();
    EXPECT_EQ(Call("ZOLPlayerItem", kOwn, "key", kR), key.ProInx);
    // Hands back the removed item's project; the second call finds nothing left and gives -1.
    EXPECT_EQ(Call("ZOLRemoveItem", kOwn, 0, kR), key.ProInx);
    EXPECT_EQ(Call("ZOLRemoveItem", 0, 0, kR), -1);

    Own = &Rock;
    EXPECT_EQ(Dropped("ZOLDropNamedItem", "bottle"), "bottle");
    // The letters after the dot choose the item. GRAx1 gives a grenade, whatever the case and the
    // characters that follow, while gr is one letter short and gives nothing.
    for (const auto& [name, item] :
         {std::pair("boulder.GRAx1", "grenade"), {"boulder.bpv", "jacket1"}, {"boulder.gr", ""}}) {
        AddProjectIndex(name, Rock.ProInx);
        EXPECT_EQ(Dropped("ZOLDropItem"), item);
    }
    std::map<std::string, int> counts;
    // Enough draws for each of the five outcomes, nothing among them, to turn up.
    for (int draw = 0; draw < 150; ++draw) ++counts[Dropped("ZOLRandomItem")];
    EXPECT_THAT(counts, ElementsAre(testing::Key(""), testing::Key("amopack"), testing::Key("grenade"),
                                    testing::Key("hpacklg"), testing::Key("hpacksml")));
}

TEST_F(GameBuiltins, CommandComputerPlayers) {
    Call("ZOLAddNewAI", "vakt1.4", 0, -66, -1300);
    AI& guard = *GetAIList("vakt1.4").at(0);
    EXPECT_EQ(PositionOf(guard), (Vec3{0, -66, -1300}));
    // Only puts the spawn on record; the truck comes into being with the call of ZOLSpawnAI.
    AddSpawn("Truck.2", AIMode::Patrol, 5, {{0, -80, -2000}, {0, -80, -1900}});
    Call("ZOLSpawnAI", "Truck.2");
    const Player& truck = *GetAIList("Truck.2").at(0)->Player;

    Own = &BodyOf(guard);
    Call("ZOLSetAIMoveTo", "", 1, 2, 3);
    // The name was added in lower case, so letter case does not matter in the search.
    Call("ZOLSetAITargetTo", "VAKT1.4", 4, 5, 6);
    // One comparison for both points: 1 + 4 * 10 = 41 in X, and likewise for the other two.
    EXPECT_EQ(guard.MoveTo + guard.AimPoint * 10, (Vec3{41, 52, 63}));
    // Each number gets itself as the value, so a mix-up between two of them shows. 3 and 4 are
    // tried separately below.
    for (const int which : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}) Call("ZOLSetAIVars", "", which, which);
    EXPECT_EQ(guard.Player->LookFor, &Hero);
    EXPECT_THAT((std::array<double, 8>{guard.Alert, guard.UnusedValue, 1.0 * guard.Player->TeamMask, guard.MaxViewRange,
                                       guard.HearingRange, guard.ViewRange, guard.AimSpread, 1.0 * guard.Bombing}),
                ElementsAre(1, 2, 5, 6, 7, 8, 10, 11));
    Call("ZOLSetAIVars", "", 4, 256);
    EXPECT_TRUE(guard.Player->Flags.HasAll(PlayerFlag::ReportsDeath | PlayerFlag::ComputerDriven));
    Call("ZOLSetAIVars", "", 3, 2);
    // Even with the body given to somebody else.
    Own = &Game.Body();
    Call("ZOLSetSamePlayer", BodyOf(guard).ProInx);
    Own = &BodyOf(guard);
    // Finds the AI by its body instead of through the owner, and changes the current mode alone.
    Call("ZOLAttack", 0);
    EXPECT_EQ(guard.Mode, AIMode::Attack);
    EXPECT_EQ(guard.BaseMode, AIMode::Patrol);
    SetOwner(BodyOf(guard), guard.Player);
    EXPECT_THAT(Printed("ZOLPatrolMode", 1, 2), HasSubstr("WARNING: SetAIWalkRoute() called for DataIndex:"));

    Call("ZOLDeleteAI");
    // Deletion waits for the next tick, so this second request meets an AI that is still in the
    // list.
    Call("ZOLDeleteAI");
    Call("ZOLAIToVehicle", "Truck.2");
    EXPECT_NE(AIList, nullptr);
    Game.Run(1);
    EXPECT_EQ(AIList, nullptr);
    // Only the truck's AI is gone; its player stays on in the table of vehicles.
    EXPECT_EQ(NotUsedPlayersTable.back(), &truck);
}

TEST_F(GameBuiltins, SpeakAndShow) {
    // Starts from an empty queue, so that the next line becomes the current one at once.
    CleanUpDialogue();
    EXPECT_EQ(Call("ZOLPlayDlg", "bh1done1", HeroBody, 9, 0.5, 0.25, kR), 0);
    const Dlg* line = GetCurrentDlg();
    ASSERT_TRUE(line);
    EXPECT_THAT(std::tie(line->Speaker, line->Project, line->Volume, line->Range),
                testing::FieldsAre(&Hero, &Game.Body(), 0.5f, 0.25f));
    Call("ZOLPlayDlg", "bh1done3", kOwn, 0, 1, 1, kR);
    EXPECT_TRUE(line->Next);
    Call("ZOLStopDlg", 0, "");
    Hero.Health = 0;
    // A dead speaker says nothing: the result is not written and no line is queued.
    EXPECT_EQ(Call("ZOLPlayDlg", "bh1done3", HeroBody, 0, 1, 1, kR), kUntouched);
    EXPECT_FALSE(line->Next);
    Hero.Health = 100;
    EXPECT_THAT(Printed("ZOLPlayFX", kOwn, "missing", 1, 1, 0), HasSubstr("SOUNDS\\FX\\missing.WAV"));

    EXPECT_THAT(Printed("ZOLAddBriefing", "line", "barn", 1, 2, 3, 0),
                HasSubstr("AddBreifing: line barn 1.000000 2.000000 3.000000 0\n"));
    EXPECT_EQ(BriefingEntries().back().Stand.Yaw, 2);
    Call("ZOLAddMapObject", "barn", 4);
    EXPECT_EQ(BriefingEntries().back().Kind, 4);
    EXPECT_EQ(Error("ZOLAddMapObject", "barn", 0), "Parameter action == 0 in ZOLAddMapObject");
    EXPECT_EQ(Printed("ZOLDoneObjective", 2, 1), "ZOLDoneObjective: 2 1\n");
    // Reporting objective 2 leaves the indices 0 and 1 done and 2 open.
    EXPECT_THAT((std::array{IsObjectiveDone(0), IsObjectiveDone(1), IsObjectiveDone(2)}),
                ElementsAre(true, true, false));
    EXPECT_EQ(Printed("ZOLUseMapNumber", 3.5), "ZOLUseMapNumber(3)\n");

    // The duration goes in as seconds and is printed in ticks, 2 * 36 = 72.
    EXPECT_THAT(Printed("ZOLLockCameraOnObj", "barn", 1, 2, 3, 2), HasSubstr("barn 1.000000 2.000000 3.000000 72\n"));
    EXPECT_TRUE(IsCameraLocked());
    // Moved away first, so that the next check proves that the call itself sets the camera.
    Camera().Position.R = {};
    Call("ZOLSetViewMode", 1, 0, 0, 3);
    EXPECT_EQ(Camera().Position.R, Game.Body().Position.R);
    CancelCameraLock();
    Game.Frame();
    EXPECT_FALSE(IsFirstPersonView());
    EXPECT_EQ(Error("ZOLSetViewMode", 4, 0, 0, 3), "ZOLSetViewMode(4) unknown viewmode");
}

TEST_F(GameBuiltins, StopSoundsAndNameTheFootsteps) {
    for (const Project* project : {&Rock, &Other}) {
        for (const char* name : {"Alarm", "Beep"}) Call("ZOLPlayFX", project->ProInx, name, 1, 1, true);
    }
    // Stops the sound on the script's own project in any letter case; the same one on Other goes
    // on.
    Call("ZOLStopFX", kOwn, "ALARM");
    Call("ZOLStopFX", Other.ProInx, "Wind");
    EXPECT_THAT(SoundsOn(Rock), ElementsAre("sounds\\fx\\beep.wav"));
    EXPECT_THAT(SoundsOn(Other), ElementsAre("sounds\\fx\\alarm.wav", "sounds\\fx\\beep.wav"));

    // A step falls every 28 ticks of walking.
    Project& body = Game.Body();
    const auto steps = [&](const char* sound) {
        const auto heard = [&] { return std::ranges::count(SoundsOn(body), sound) > 0; };
        // 30 ticks hold at least one step, as steps are 28 apart.
        return Game.RunUntil(heard, 30, {.Forward = kFullMove});
    };
    EXPECT_FALSE(steps("sounds\\fx\\crunroad.wav")) << "footsteps are silent until they are named";
    Call("ZOLSetGroundSounds", "CrunRoad", "CrunConc");
    EXPECT_TRUE(steps("sounds\\fx\\crunroad.wav"));
    // A step on another project is easier to ask for than to walk.
    StopProjectSounds(body);
    constexpr int kTicksPerStep = 28;
    // A step falls when the tick plus the project's index is a multiple of 28. With index 30 the
    // tick becomes 28 - 2 = 26, and 26 + 30 = 56. The real tick is put back afterwards.
    const int tick = std::exchange(gPacketCounter, kTicksPerStep - body.ProInx % kTicksPerStep);
    PlayFootstep(body, Hero, false);
    gPacketCounter = tick;
    EXPECT_THAT(SoundsOn(body), ElementsAre("sounds\\fx\\crunconc.wav"));
}

TEST_F(GameBuiltins, ShowACutSceneWhereTheScreenIsTheGames) {
    const std::string shown = Printed("ZOLShowCutscene", "m1c2.smk");
    EXPECT_THAT(shown, HasSubstr("ShowInternalCutScene: m1c2.smk\n"));
    EXPECT_THAT(shown, HasSubstr("Smack w=")) << "the video was found";
    EXPECT_THAT(shown, HasSubstr("-END-"));
    // In a network game the ticks also run on a second thread while the menu is open.
    std::string behindTheMenu;
    // Off the main thread only the first line is printed and the video is left alone.
    std::thread([&] { behindTheMenu = Printed("ZOLShowCutscene", "m1c2.smk"); }).join();
    EXPECT_EQ(behindTheMenu, "ShowInternalCutScene: m1c2.smk\n");
}

TEST_F(GameBuiltins, ControlTheGame) {
    Call("ZOLEndGame", 3.5);
    EXPECT_EQ(EndGameStatus, 3);
    Call("ZOLSetRespawnMode", 0.5);
    // Reads the mode and puts it back to false in one go, as it is a global that would outlast the
    // test.
    EXPECT_TRUE(std::exchange(RespawnMode, false));
    ResetSyncRandom();
    const int draw = SyncRandom();
    // The same start again, so the built-in must make the same draw.
    ResetSyncRandom();
    EXPECT_EQ(Call("ZOLRandom", kR), draw % 1000);
    EXPECT_NEAR(Call("ZOLGetTime", kR), GetTime(), 1);
    // Text from a script is printed as it is, not used as a format.
    EXPECT_EQ(Printed("ZOLPrintValue", "%s%n ", 1.5), "%s%n 1.500000\n");
    EXPECT_EQ(Error("ZOLPlayRecorded", "x"), "do not use ZOLPlayRecorded");
    EXPECT_EQ(Error("ZOLKeepPlayback"), "ZOLKeepPlayback dont use this");
}

// With the arguments that the scripts pass, not those that the handlers ask for.
TEST_F(GameBuiltins, ThatDoNothingTakeTheirArgumentsAndLeaveTheRestOfTheStack) {
    const struct {
        const char* Name;
        std::vector<sample::Value> Arguments;
    } stubs[] = {
        {"ZOLBunkerAttack", {1}},
        {"ZOLRebirthItem", {kR}},
        {"ZOLShowMessage", {"%s%n", 3}},
        {"ZOLShowInfo", {"%s%n"}},
        {"ZOLShowNumberInfo", {"%s%n", 4.5}},
    };
    for (const auto& [name, arguments] : stubs) {
        // The fixture sees that the stack is as deep after the call as before it.
        const Vec3 variables = Execute([&](sample::ScriptBuilder& script) {
            for (const sample::Value& argument : arguments) script.Push(argument);
            // The operand is the name with its closing zero, hence strlen + 1.
            script.Emit({Opcode::CallBuiltin, {name, name + std::strlen(name) + 1}});
        });
        EXPECT_EQ(variables, (Vec3{kUntouched, kUntouched, kUntouched})) << name;
    }
}

TEST_F(GameBuiltins, SetAFlyByThatWaitsBesideTheWayAhead) {
    constexpr PlayerInput kWalk{.Forward = kFullMove};
    Game.Place(Game.Body().Position.R, {0, 0, 1});
    Game.Run(30, kWalk);
    const Project& body = Game.Body();
    // To the right, at twice the orbit's unit of 60.
    Call("ZOLSetViewMode", 2, 0, kPi / 2, 2);
    // Copies, because the body walks on during the frames below.
    const Vec3 start = body.Position.R, right = body.Right.R, ahead = body.Dof.R;
    Game.Frame(kWalk);
    EXPECT_FALSE(IsFirstPersonView());
    for (int frame = 0; frame < 100; ++frame) Game.Frame(kWalk);
    const Vec3 waiting = Camera().Position.R;
    EXPECT_NEAR(Dot(waiting - start, right), 120, 1);
    EXPECT_GT(Dot(waiting - start, ahead), 20) << "ahead of where the hero was";
    EXPECT_LT(Dot(waiting - body.Position.R, ahead), 0) << "and has passed since";
    for (int frame = 0; frame < 30; ++frame) Game.Frame(kWalk);
    EXPECT_LT(Distance(Camera().Position.R, waiting), 3) << "it does not follow";
}

TEST_F(GameBuiltins, NameTheScriptAndThemselvesWhenANumberNamesNothing) {
    const std::string in = "Error in script probe.scr, ";
    EXPECT_EQ(Error("ZOLGetProDataIndex", -1, kR), in + "ZOLGetProDataIndex: there is no project -1");
    EXPECT_EQ(Error("ZOLReadPlayer", 1, 0, kR), in + "ZOLReadPlayer: there is no player 1");
    // The player's number is checked even though no AI is called x.
    EXPECT_EQ(Error("ZOLSetAIVars", "x", 0, 1), in + "ZOLSetAIVars: there is no player 1");
    EXPECT_EQ(Error("ZOLEnableVehicle", 1), in + "ZOLEnableVehicle: there is no vehicle 1");
    EXPECT_THAT(Error("ZOLSetPlayerFire"), HasSubstr("belongs to no player"));
    Own = nullptr;
    EXPECT_EQ(Error("ZOLAddFire", kOwn), in + "ZOLAddFire: the script is bound to no project");
}
