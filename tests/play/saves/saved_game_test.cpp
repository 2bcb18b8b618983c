#include "game/flow/saved_game.h"

#include "actors/effects/explosion.h"
#include "actors/effects/fire.h"
#include "actors/placement.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/items.h"
#include "game/session/riding.h"
#include "host/files.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "support/child.h"
#include "support/fatal.h"
#include "support/play.h"
#include "support/world_state.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/object_database.h"
#include "world/world_objects.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr const char* kSlot = "sg1.dat";

std::string Text(Vec3 v) { return Format("(%a %a %a)", v.X, v.Y, v.Z); }

std::string Describe(const Project& project) {
    std::string text = Format("%d ", project.ProInx) + Text(project.Position.R) + Text(project.Velocity) +
                       Text(project.AngularVelocity);
    if (const ScriptInstance* script = project.Script) {
        for (int i = 0; i < script->Script->VariableCount(); ++i) text += Format(" %g", VariableOf(*script, i));
    }
    return text;
}

std::string Describe(const Player& player) {
    std::string text = Format("player %d flags %x health %d/%d rounds %d state %d rides %d\n", int(player.Type),
                              player.Flags.Raw(), player.Health, player.HitPoints, player.Bullets,
                              player.Lower.CurState, IsRiding(player) ? BodyOf(player).Mother->ProInx : -1);
    for (const int index : PartIndices(player)) {
        // A shadow is laid anew.
        text += Pro[index]->Shadowed ? Format(" shadow %d\n", index) : " part " + Describe(*Pro[index]) + "\n";
    }
    if (const AI* ai = FindAI(player)) {
        text +=
            Format(" ai %s at %d/%d to ", ai->Name.c_str(), ai->RouteIndex, ai->PathIndex) + Text(ai->MoveTo) + "\n";
    } else {
        for (const Project* item : HeldItems(player)) text += Format(" holds %d\n", item->Dataindex);
    }
    return text;
}

// What a load must bring back, found without the code that saves it. Effects born after the tick of saving are left
// out, since the load itself starts some.
std::string DescribeSavedWorld(int tick) {
    std::string text;
    for (int i = 0; i < Camera().Script->Script->VariableCount(); ++i) {
        text += Format("main %g\n", VariableOf(*Camera().Script, i));
    }
    for (const Project* project : std::span(Pro).subspan(1)) {
        if (!project->IsActive() || project->Owner || project->BirthTick > tick) continue;
        if (project->Flags.Has(ProjectFlag::HugeClipDistance)) continue;
        const WorldObject* object = GetWorldObjectNode(project->ProInx);
        text += Format("%s as %s flags %x hp %d mother %d explodes %d ", GetDataIndexName(project->Dataindex),
                       object ? object->Name.c_str() : "-", (project->Flags | ProjectFlag::PositionChanged).Raw(),
                       project->HitPoints, project->Mother ? project->Mother->ProInx : -1, project->ShotKind.Raw()) +
                Describe(*project) + Text(project->Dof.R) + "\n";
    }
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (player->nProjects > 0 && (player->Health > 0 || IsVehicle(*player))) text += Describe(*player);
    }
    return text;
}

Player& Park(ActorType type, Vec3 place) {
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
    car.HitPoints = 30000;

    EmitFireSmoke(*Pro[FindWorldObject("cottage.farm")]);
    Project& truck = BodyOf(Park(ActorType::Truck, {-100, 0, -500}));
    AddChildToProject(*Pro[FindWorldObject("tower.goal")], GetProject("boulder"));
    play.Run(100, {.Forward = kFullMove, .Buttons = Button::Fire});
    truck.HitCallback(truck, nullptr, 9999, nullptr, nullptr);
    play.Run(10, {.Forward = kFullMove});
}

void PlayOn(Play& play, int ticks) {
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
    ASSERT_TRUE(SaveGame(kSlot));
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");

    play.Run(40);
    play.Run(300, {.Forward = -kFullMove, .Buttons = Button::Use});
    ASSERT_EQ(LoadGame(kSlot), 1);
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");
    EXPECT_NEAR(gPacketCounter, tick, 5);
    EXPECT_TRUE(Pro[FindWorldObject("cottage.farm")]->EffectFlags.Has(EffectFlag::Burning));
    EXPECT_THAT(play.Output(), testing::Not(HasSubstr("Wrong landface")));
    PlayOn(play, 3000);
}

TEST(SavedGame, AFightLoadsInANewProcess) {
    const ScratchTree handOver;
    const std::string file = handOver.Path() + "/" + kSlot;
    Child first([&] {
        Play play(1);
        StartFight(play);
        SaveGame(kSlot);
        std::filesystem::copy_file(kSlot, file);
        Child::Report(std::to_string(gPacketCounter));
        Child::Report(DescribeSavedWorld(gPacketCounter));
    });
    const int tick = std::stoi(first.NextReport(200).value());
    const std::string saved = first.NextReport(20).value();

    const auto prepare = [&] {
        std::filesystem::copy_file(file, kSlot);
        EditMenuState([](MenuState& state) { state.PlayInfo.SaveSlot = 1; });
    };
    Play play({.Level = 2, .Prepare = prepare, .CommandLine = "4711 6"});
    EXPECT_EQ(FirstDifference(saved, DescribeSavedWorld(tick)), "");
    EXPECT_THAT(play.Output(), testing::AllOf(HasSubstr("LoadScriptEvent(watch)"), HasSubstr("LoadGame:Sound")));
    PlayOn(play, 3000);
}

TEST(SavedGame, EveryKindOfActorComesBack) {
    Play play(1);
    play.Hero().Health = 30000;
    for (int type = 0; type < kActorTypeCount; ++type) {
        using enum ActorType;
        const auto kind = static_cast<ActorType>(type);
        if (kind == Heli || kind == Spider || kind == Trailer || kind == Goggles || kind == Red) continue;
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

TEST(SavedGame, FiftyRoundsStopTheTablesGrowing) {
    Play play(1);
    StartFight(play);
    int projects = 0, events = 0;
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(SaveGame(kSlot));
        LoadGame(kSlot);
        play.Run(1);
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
    const auto skipScript = [&] {
        if (in.I32() == 0) return;
        in.Skip(2);
        in.Skip(in.U16());
    };
    EXPECT_EQ(in.I32(), 1);
    EXPECT_EQ(in.I32(), gPacketCounter);
    skipScript();
    for (uint8_t entry; (entry = in.U8()) != 2;) {
        const int dataindex = in.I32();
        const Project& project = *Pro.at(in.U16());
        ASSERT_EQ(dataindex, project.Dataindex);
        if (entry == 0) continue;
        in.Skip(32 + 4 + 3 * 40 + 4);
        ASSERT_EQ(in.Xyz(), project.Position.R);
        in.Skip(24 + 2 * 40 + 5 * 4 + 2);
        ASSERT_EQ(in.U32(), project.Flags.Raw());
        in.Skip(4 + 1 + 3 + 4 + 4 + 4 + 2 + 2 + 4);
        skipScript();
    }
    in.Skip(17 * in.I32());

    const Player& first = *GetOrderedPlayers();
    in.Skip(4);
    EXPECT_EQ(in.U32(), first.Flags.Raw());
    in.Skip(107 + 2 + 1 + 4 + 2 + 4 + 4 + 1);
    ASSERT_EQ(in.I32(), first.nProjects);
    in.Skip(124);
    EXPECT_EQ(in.Xyz(), BodyOf(first).Position.R);
    in.Skip(256 * first.nProjects - 136);
    EXPECT_EQ(in.I32(), first.pProjects[0]);
}

TEST(SavedGame, ARefusedOrFailedSaveLeavesTheSlotAlone) {
    Play play(1);
    ASSERT_TRUE(host::WriteFile(kSlot, Bytes{7, 0, 0, 0}));
    EndScreensFlag = true;
    EXPECT_FALSE(SaveGame(kSlot));
    EndScreensFlag = false;
    EXPECT_EQ(FatalText([] { SaveGame("none\\sg1.dat"); }), "could not savegame");
    play.Hero().Health = 0;
    EXPECT_FALSE(SaveGame(kSlot));
    EXPECT_FALSE(ScriptsDisabled);

    const Player* hero = &play.Hero();
    EXPECT_EQ(LoadGame(kSlot), 7);
    EXPECT_EQ(&play.Hero(), hero) << "loaded a game of another level";
    EXPECT_EQ(FatalText([] { LoadGame("sg2.dat"); }), "could not loadgame");
}

TEST(SavedGame, AFileCutShortGivesAnErrorThatNamesIt) {
    Play play(1);
    StartFight(play);
    ASSERT_TRUE(SaveGame(kSlot));
    const Bytes file = *host::ReadFile(kSlot);
    for (const size_t size : {size_t{0}, size_t{6}, file.size() / 3, file.size() - 1}) {
        ASSERT_TRUE(host::WriteFile(kSlot, std::span(file).first(size)));
        EXPECT_THAT(FatalText([] { LoadGame(kSlot); }), HasSubstr(kSlot)) << size << " bytes";
        EXPECT_EQ(host::ReadFile(kSlot)->size(), size);
    }
}
