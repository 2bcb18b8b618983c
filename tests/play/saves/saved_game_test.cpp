/*
 * Checks saved games by turning the world into text before a save and after a load and comparing
 * the two. DescribeSavedWorld gathers unowned projects, players, looping sounds, script calls and
 * mission data, and leaves out what a load may rightly change. StartFight sets up a world with
 * something in each of these groups, and ForgetMission and further play then disturb it, so that
 * only the load can restore it. Other tests read the file's layout field by field, or feed the
 * loader files that it must refuse.
 */
#include "game/flow/saved_game.h"

#include "actors/effects/explosion.h"
#include "actors/effects/fire.h"
#include "actors/effects/scenery.h"
#include "actors/effects/smoke_record.h"
#include "actors/placement.h"
#include "actors/weapons/projectiles.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/items.h"
#include "game/interface/results/high_scores.h"
#include "game/interface/results/mission_stats.h"
#include "game/session/player_info.h"
#include "game/session/riding.h"
#include "host/files.h"
#include "platform/media/sound_channels.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/ai/ai_saving.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "support/child.h"
#include "support/fatal.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/world_objects.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <numeric>
#include <set>

using testing::HasSubstr;

namespace {

constexpr const char* kSlot = "sg1.dat";

// %a writes floats in hexadecimal without rounding, so equal text means equal values.
std::string Text(Vec3 v) { return Format("(%a %a %a)", v.X, v.Y, v.Z); }

// Printable bytes stand as they are, so that names can be read and searched for.
std::string Text(ByteSpan bytes) {
    std::string text;
    // Anything but a letter is written as a number in brackets: "A" stays, 10 becomes <a>. A
    // bracket in the data is written as a number as well, so two different records cannot give the
    // same text.
    for (const uint8_t byte : bytes) text += std::isalpha(byte) ? Format("%c", byte) : Format("<%x>", byte);
    return text;
}

// Runs one of the game's own save functions into memory, so that the descriptions compare the same
// bytes that the file would get.
Bytes WrittenBy(const std::function<void(ByteWriter&)>& save) {
    ByteWriter out;
    save(out);
    return out.Data();
}

// What the file holds of any project. A load counts as placing it.
std::string Describe(const Project& project) {
    std::string text = Format("%d flags %x ammunition %d ", project.ProInx,
                              (project.Flags | ProjectFlag::PositionChanged).Raw(), project.AmmoType);
    for (const Vector& vector : {project.Position, project.Dof, project.Up, project.Right}) text += Text(vector.R);
    text += Text(project.Velocity) + Text(project.AngularVelocity);
    if (project.Script) text += " script " + Text(WrittenBy([&](auto& out) { SaveScriptState(project, out); }));
    // Both are needed: the record may be absent, and one without the emitter flag is not counted
    // as smoking.
    if (const SmokeRecord* smoke = SmokeRecordOf(project); smoke && project.EffectFlags.Has(EffectFlag::SmokeEmitter)) {
        text += Format(" smokes %d+%d %a %a until %d ", smoke->Interval, smoke->RandomExtra, smoke->Size, smoke->Alpha,
                       smoke->EndTick) +
                Text(smoke->Offset);
    }
    return text;
}

std::string DescribeUnowned(const Project& project) {
    const WorldObject* object = GetWorldObjectNode(project.ProInx);
    // Mothers are named by index, so a load must put projects back in the places they had. The
    // callbacks are compared with the two known ones and written as 0 or 1, because an address
    // could differ in another process.
    std::string text = Format("%s as %s hp %d mother %d shot %d harm %d lives %d+%d breaks %d %d ",
                              GetDataIndexName(project.Dataindex), object ? object->Name.c_str() : "-",
                              project.HitPoints, project.Mother ? project.Mother->ProInx : -1, project.ShotKind.Raw(),
                              project.ContactDamage, project.BirthTick, project.Lifetime,
                              project.HitCallback == ShatterSceneryHit, project.HitCallback == ToppleSceneryHit);
    for (const float value : {project.Mass, project.DragAlong, project.DragAcross, project.AngularDrag,
                              project.ViewDistanceFactor, project.GravityFactor, project.LightRadius}) {
        text += Format("%a ", value);
    }
    // The light of a fire flickers as soon as it is loaded.
    if (const Rgb light = project.LightColour; !IsOnFire(project)) {
        text += Format("light %d %d %d ", light.Red, light.Green, light.Blue);
    }
    return text + Text(project.Acceleration) + Text(project.AngularAcceleration) + Describe(project) + "\n";
}

std::string DescribeAI(const Player& player) {
    Bytes record = WrittenBy([&](auto& out) { SaveAIPlayerInfo(player, out); });
    // Cuts out four bytes and keeps the last four: of a record of 100 bytes, 92 to 95 go.
    record.erase(record.end() - 8, record.end() - 4); // the target, which its senses choose anew
    return " ai " + Text(record) + "\n";
}

std::string Describe(const Player& player) {
    // Packed the way a save packs it, so a field added to the record is compared without a change
    // here.
    NewPlayerInfo info = PackNewPlayerInfo(player);
    info.MotherCounter = 0; // only numbered for a save
    std::string text =
        Format("player %d of %d armour %d state %d %a %a %d rides %d ", int(player.Type), player.MaxHitPoints,
               int(player.ArmourClass), player.Lower.CurState, player.Lower.AnimSpeed, player.Lower.AnimPos,
               player.Lower.FadeCount, IsRiding(player) ? BodyOf(player).Mother->ProInx : -1) +
        Text(WrittenBy([&](auto& out) { WriteNewPlayerInfo(out, info); })) + "\n";
    for (const int index : PartIndices(player)) {
        const Project& part = *Pro[index];
        // A shadow is laid anew.
        text += part.Shadowed ? Format(" shadow %d\n", index)
                              : Format(" on face %d part ", LandFaceNumber(part.LandFace)) + Describe(part) + "\n";
    }
    // Held items are listed only for players without an AI.
    if (FindAI(player)) return text + DescribeAI(player);
    for (const Project* item : HeldItems(player)) text += Format(" holds %d\n", item->Dataindex);
    return text;
}

std::string DescribeLoopingSounds() {
    // The order of the channels may change with a load, so the lines are sorted. Equal lines are
    // kept, so a loop that plays twice differs from one that plays once.
    std::multiset<std::string> lines;
    for (const VCha& channel : VChaList) {
        if (!channel.Sound->Loops()) continue;
        lines.insert(Format("loop %s on %d %a %a\n", channel.Sound->Name.c_str(), channel.Project->ProInx,
                            channel.BaseVolume, channel.Range));
    }
    return std::accumulate(lines.begin(), lines.end(), std::string());
}

std::string DescribeMission() {
    // Held items are made anew and start their scripts afresh.
    const auto notHeld = [](const Project& project) {
        // Keeps calls of projects that nobody owns and of those that are parts of their owner's
        // body.
        return !project.Owner || std::ranges::count(PartIndices(*project.Owner), project.ProInx) > 0;
    };
    std::string text = "calls " + Text(WrittenBy([&](auto& out) { SaveScriptEvents(out, notHeld); })) + "\nobjectives ";
    for (int i = 0; i < kMaxObjectives; ++i) text += IsObjectiveDone(i) ? 'x' : '-';
    // The clock stays stopped after a description, so describing is not free of effects.
    // ForgetMission starts it again.
    StopMissionClock(); // it runs in real time
    return text + Format("\nminute %d\nstatistics ", ToInt(GetMissionTime() / 60)) + Text(WrittenBy(SaveMissionStats)) +
           "\n";
}

// What a load must bring back. Effects born after the tick of saving are left out, since the load itself starts some.
std::string DescribeSavedWorld(int tick) {
    // The main script hangs on the camera, so its state is read from there.
    std::string text = "main " + Text(WrittenBy([](auto& out) { SaveScriptState(Camera(), out); })) + "\n";
    // Entry 0 is skipped.
    for (const Project* project : std::span(Pro).subspan(1)) {
        if (!project->IsActive() || project->Owner || project->BirthTick > tick || IsLandOrSky(*project)) continue;
        text += DescribeUnowned(*project);
    }
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        // Dead persons are left out, while wrecked vehicles stay in. Players without projects have
        // no body to describe.
        if (player->nProjects > 0 && (player->Health > 0 || IsVehicle(*player))) text += Describe(*player);
    }
    return text + DescribeLoopingSounds() + DescribeMission();
}

int CountActive(const char* type) {
    const int dataindex = GetDataIndex(type);
    return std::ranges::count_if(Pro,
                                 [=](const Project* each) { return each->IsActive() && each->Dataindex == dataindex; });
}

Player& Park(ActorType type, Vec3 place) {
    // The camera serves as the probe for the land face and keeps the face that was found. Y grows
    // downwards, so the vehicle starts 20 above the ground.
    Project& probe = Camera();
    GetLandFace(probe, place);
    place.Y = HeightR(probe.LandFace, place) - 20;
    return NewVehicle(type, probe.LandFace, place);
}

// The hero drives into the farm's guards with every weapon, past a burning house and a wreck.
void StartFight(Play& play) {
    GiveAllWeapons();
    Player& car = *Play::Find(ActorType::Car);
    play.Hero().Bullets = 123;
    play.Run(2);
    ForceChangeVehicle(play.Hero(), &car, Boarding::Real);
    // Enough for the car to outlast the fight, since the later checks need its driver alive.
    car.HitPoints = 30000;

    EmitFireSmoke(*Pro[FindWorldObject("cottage.farm")]);
    Project& truck = BodyOf(Park(ActorType::Truck, {-100, 0, -500}));
    // Gives the world a project that has a mother.
    AddChildToProject(*Pro[FindWorldObject("tower.goal")], GetProject("boulder"));
    play.Run(100, {.Forward = kFullMove, .Buttons = Button::Fire});
    // Far more harm than the truck can take, so that the save contains a wreck.
    truck.HitCallback(truck, nullptr, 9999, nullptr, nullptr);
    play.Run(10, {.Forward = kFullMove});

    // Attached after the fight and good for 900 ticks, so it is still smoking when the tests save.
    AttachSmokeEmitter(*Pro[FindWorldObject("tower.goal")], {.Interval = 7, .Size = 3, .Duration = 900});
    MarkObjectiveDone(1, false);
    CountHitBy(&play.Hero());
    SetLastScore(2, 777);
    // The clock is set through its own loader: 6000 seconds, which the description shows as minute
    // 100.
    const Bytes elapsed = WrittenBy([](auto& out) { out.F32(100 * 60); });
    ByteReader in(elapsed, "the clock");
    LoadMissionTime(in);
}

// Wipes what StartFight set, so that a load which left out the mission would be noticed.
void ForgetMission() {
    ClearObjectivesDone();
    ResetHitCounters();
    SetLastScore(2, 0);
    StartMissionClock();
}

void PlayOn(Play& play, int ticks) {
    // Each round is one frame and 249 ticks without drawing, so 3000 ticks take 12 rounds. A count
    // that is no multiple of 250 is rounded up.
    for (int done = 0; done < ticks; done += 250) {
        play.Frame();
        play.Run(249, {.Forward = kFullMove, .Buttons = Button::Fire});
    }
}

} // namespace

TEST(SavedGame, AFightLoadsInPlaceAndPlaysOn) {
    Play play(1);
    StartFight(play);
    const int tick = gPacketCounter;
    const std::string saved = DescribeSavedWorld(tick);
    // If the fight had none of these, the comparisons below would pass without testing them.
    for (const char* held : {"watch", "\nloop ", "\n ai ", " holds ", " smokes ", "objectives x-", "minute 100\n"}) {
        EXPECT_NE(saved.find(held), saved.npos) << "the fight has no " << held;
    }
    // Two saves in a row, so that a change made by the first would also reach the second and show
    // in the comparison.
    ASSERT_TRUE(SaveGame("sg2.dat"));
    ASSERT_TRUE(SaveGame(kSlot));
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "") << "saving changed the game";

    play.Run(40);
    // Drives back and presses use, so that positions and seats differ from the save before it is
    // loaded.
    play.Run(300, {.Forward = -kFullMove, .Buttons = Button::Use});
    ForgetMission();
    // LoadGame returns the level number found in the file, which is 1 here.
    ASSERT_EQ(LoadGame(kSlot), 1);
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");
    // The counter may run on by a few ticks during the load.
    EXPECT_NEAR(gPacketCounter, tick, 5);
    EXPECT_TRUE(Pro[FindWorldObject("cottage.farm")]->EffectFlags.Has(EffectFlag::Burning));
    EXPECT_THAT(play.Output(), testing::Not(HasSubstr("Wrong landface")));
    PlayOn(play, 3000);
}

TEST(SavedGame, AFightLoadsInANewProcess) {
    const ScratchTree handOver;
    // The copy lies outside the first process's own tree, so the second process can still reach it
    // when that one is finished.
    const std::string file = handOver.Path() + "/" + kSlot;
    Child first([&] {
        Play play(1);
        StartFight(play);
        SaveGame(kSlot);
        std::filesystem::copy_file(kSlot, file);
        // The tick goes first because the parent needs it to leave out the same late effects from
        // its own description.
        Child::Report(std::to_string(gPacketCounter));
        Child::Report(DescribeSavedWorld(gPacketCounter));
    });
    const int tick = std::stoi(first.NextReport(200).value());
    const std::string saved = first.NextReport(20).value();

    const auto prepare = [&] {
        std::filesystem::copy_file(file, kSlot);
        EditMenuState([](MenuState& state) { state.PlayInfo.SaveSlot = 1; });
    };
    // The process is started for level 2, so the world of level 1 can only come from the save.
    Play play({.Level = 2, .Prepare = prepare, .CommandLine = "4711 6"});
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");
    PlayOn(play, 3000);
}

TEST(SavedGame, EveryKindOfActorComesBack) {
    Play play(1);
    play.Hero().Health = 30000;
    for (int type = 0; type < kActorTypeCount; ++type) {
        using enum ActorType;
        const auto kind = static_cast<ActorType>(type);
        if (kind == Heli || kind == Spider || kind == Trailer || kind == Goggles || kind == Red) continue;
        // Rows of eight, 700 apart, by whole division: type 10 stands in column 2 of row 1, at x
        // -1000 and z -1300.
        Park(kind, {-2400.0f + type % 8 * 700, 0, -2000.0f + type / 8 * 700});
    }
    play.Run(3);
    const int tick = gPacketCounter;
    const std::string saved = DescribeSavedWorld(tick);
    ASSERT_TRUE(SaveGame(kSlot));
    LoadGame(kSlot);
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");
    PlayOn(play, 250);
}

TEST(SavedGame, ShotsInFlightLeaveNothingBehind) {
    Play play(1);
    Options.EffectLevel = 255;
    DropBomb(play.Hero(), {0, -500, 0});
    ReleaseGrenade(play.Hero(), play.Body(), ThrownKind::Grenade);
    // Both shots must be in the air at the moment of saving, or finding none after the load would
    // mean nothing.
    ASSERT_EQ(CountActive("AirTrac") + CountActive("AmmoSh"), 2);
    ASSERT_TRUE(SaveGame(kSlot));
    LoadGame(kSlot);
    for (const char* type : {"Bomb", "sparks", "AirTrac", "AmmoSh"}) EXPECT_EQ(CountActive(type), 0) << type;
}

TEST(SavedGame, FiftyRoundsStopTheTablesGrowing) {
    Play play(1);
    StartFight(play);
    int projects = 0, events = 0;
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(SaveGame(kSlot));
        LoadGame(kSlot);
        play.Run(1);
        // The first 25 rounds may still enlarge the tables. What they hold then is the limit for
        // the other 25, so a load that leaks even one entry each time fails.
        if (round == 24) projects = PMax(), events = nEventsUsed();
    }
    EXPECT_EQ(PMax(), projects);
    EXPECT_LE(nEventsUsed(), events);
}

// The head, and the first entry after the main script's state, walked by the sizes of their fields.
TEST(SavedGame, TheFileHasItsLayout) {
    Play play(1);
    ASSERT_TRUE(SaveGame(kSlot));
    const Bytes file = *host::ReadFile(kSlot);
    ByteReader in(file, kSlot);
    // A script state is a number that is 0 if there is none, with nothing after it. Otherwise two
    // bytes, a 16-bit length and that many bytes follow.
    const auto skipScript = [&] {
        if (in.I32() == 0) return;
        in.Skip(2);
        in.Skip(in.U16());
    };
    EXPECT_EQ(in.I32(), 1);
    EXPECT_EQ(in.I32(), gPacketCounter);
    skipScript();
    // Entries follow one another until a 2. A 0 has only the data index and the project's index;
    // the full record read below belongs to the other kind.
    for (uint8_t entry; (entry = in.U8()) != 2;) {
        const int dataindex = in.I32();
        const Project& project = *Pro.at(in.U16());
        ASSERT_EQ(dataindex, project.Dataindex);
        if (entry == 0) continue;
        // Counted from the end of the project's index, 160 bytes come before the position, the
        // flags stand at 298, and the script state starts at 330. A field that changes size moves
        // one of these and fails a check.
        in.Skip(32 + 4 + 3 * 40 + 4);
        ASSERT_EQ(in.Xyz(), project.Position.R);
        in.Skip(24 + 2 * 40 + 5 * 4 + 2);
        ASSERT_EQ(in.U32(), project.Flags.Raw());
        in.Skip(4 + 1 + 3 + 4 + 4 + 4 + 2 + 2 + 4);
        skipScript();
    }
    // A count, then 17 bytes for each.
    in.Skip(17 * in.I32());

    const Player& first = *GetOrderedPlayers();
    in.Skip(4);
    EXPECT_EQ(in.U32(), first.Flags.Raw());
    in.Skip(107 + 2 + 1 + 4 + 2 + 4 + 4 + 1);
    ASSERT_EQ(in.I32(), first.nProjects);
    in.Skip(124);
    EXPECT_EQ(in.Xyz(), BodyOf(first).Position.R);
    // Each part takes 256 bytes. 124 were skipped and 12 read as the position, so with two parts
    // 376 are left before the list of part indices.
    in.Skip(256 * first.nProjects - 136);
    EXPECT_EQ(in.I32(), first.pProjects[0]);
}

TEST(SavedGame, ARefusedOrFailedSaveLeavesTheSlotAlone) {
    Play play(1);
    // The slot starts with 7, the number of another level, so any save that got through would be
    // noticed.
    ASSERT_TRUE(host::WriteFile(kSlot, Bytes{7, 0, 0, 0}));
    EndScreensFlag = true;
    EXPECT_FALSE(SaveGame(kSlot));
    EndScreensFlag = false;
    EXPECT_EQ(FatalText([] { SaveGame("none\\sg1.dat"); }), "could not savegame");
    play.Hero().Health = 0;
    EXPECT_FALSE(SaveGame(kSlot));
    // A save that fails or is refused must not leave the scripts switched off.
    EXPECT_FALSE(ScriptsDisabled);

    const Player* hero = &play.Hero();
    // The 7 is still there, so none of the attempts wrote to the slot. A game of another level is
    // reported by its number and not loaded.
    EXPECT_EQ(LoadGame(kSlot), 7);
    EXPECT_EQ(&play.Hero(), hero) << "loaded a game of another level";
    EXPECT_EQ(FatalText([] { LoadGame("sg2.dat"); }), "could not loadgame");
}

TEST(SavedGame, AFileCutShortGivesAnErrorThatNamesIt) {
    Play play(1);
    StartFight(play);
    ASSERT_TRUE(SaveGame(kSlot));
    const Bytes file = *host::ReadFile(kSlot);
    // The cuts fall before the first field, inside the second, somewhere in the middle and just
    // before the last byte.
    for (const size_t size : {size_t{0}, size_t{6}, file.size() / 3, file.size() - 1}) {
        ASSERT_TRUE(host::WriteFile(kSlot, std::span(file).first(size)));
        EXPECT_THAT(FatalText([] { LoadGame(kSlot); }), HasSubstr(kSlot)) << size << " bytes";
        // A failed load must leave the file as it found it.
        EXPECT_EQ(host::ReadFile(kSlot)->size(), size);
    }
}
