/*
 * Checks how AIs get into a level and out to a saved game. AddAIFromFile reads the text file and
 * leaves a binary copy beside it, which serves as the source once the text is gone. The tests
 * compare that copy, the messages for faulty input and the saved form byte by byte or field by
 * field. The last one follows cover searches while the world changes between them.
 */
#include "play/ai/post_fixture.h"
#include "script/ai/ai_saving.h"
#include "script/ai/cover.h"
#include "support/fatal.h"
#include "world/object_database.h"

using testing::HasSubstr;

namespace {

class AIFiles : public PostFixture {
protected:
    AIFiles() { Start(); }

    // Replaces the text file and loads it, which also writes the copy if the text is sound.
    static void Read(std::string_view text, bool withSpawns = true) {
        ASSERT_TRUE(host::WriteFile(kText, AsBytes(text)));
        AddAIFromFile(kText, withSpawns);
    }

    static constexpr const char* kText = "LEVEL1\\AI.DAT";
    static constexpr const char* kCopy = "LEVEL1\\data2.bin";
};

constexpr const char* kTwoPoints = "Routes:2\r\nRoute:0 -80 -1200\r\nRoute:8.0 -80 -1200\r\n";

} // namespace

TEST_F(AIFiles, GiveGuardsAndSpawnsFromTheTextOrItsCopy) {
    // Both line endings and a blank line between the entries are accepted.
    Read(std::string("Name:g_BunkerS_1.5_1\r\n") + kTwoPoints + "\nName:s_dog1_0_7\n" + kTwoPoints);
    const Bytes copy = *host::ReadFile(kCopy);
    // An entry takes 20 bytes for the name, 4 for the number of points and 40 for each point.
    ASSERT_EQ(copy.size(), 2 * (20 + 4 + 2 * 40));
    EXPECT_STREQ(AsText(copy).data(), "g_BunkerS_1.5_1");
    // Offset 64 = 20 + 4 + 40 is the first entry's second point: after four zero bytes come 8.0
    // and -80 as little-endian floats.
    EXPECT_THAT(ByteSpan(copy).subspan(64, 12), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0xa0, 0xc2));

    DeleteAllAIs();
    host::RemoveFile(kText);
    AddAIFromFile(kText, false);
    ASSERT_TRUE(AIList && !AIList->Next);
    // The name in the file packs mode, type, radius and number: g_BunkerS_1.5_1 becomes a guard
    // called BunkerS.1 with radius 1.5.
    EXPECT_EQ(AIList->Name, "BunkerS.1");
    EXPECT_EQ(AIList->Mode, AIMode::Guard);
    EXPECT_EQ(AIList->Radius, 1.5f);
    EXPECT_EQ(AIList->MaxViewRange, 600);
    // The guard looks from its first point to its second, which lies towards +X.
    EXPECT_GT(BodyOf(*AIList).Dof.R.X, 0.99f);

    // An s_ entry stays out of the list until it is asked for by name, in either case.
    SpawnAIs("DOG1.7");
    ASSERT_THAT(GetAIList("dog1.7"), testing::SizeIs(1));
    EXPECT_EQ(AIList->Mode, AIMode::Patrol);
    EXPECT_EQ(AIList->Alert, 1);
}

TEST_F(AIFiles, ThatAreWrongGiveAMessageAndLeaveTheCopyAlone) {
    const std::string points = kTwoPoints;
    Read("Name:g_civil_0_1\n" + points);
    const Bytes copy = *host::ReadFile(kCopy);
    // A route needs at least two points. The count of 2000000000 fails when the lines run out, and
    // the 24-character name exceeds the 20-byte field.
    const std::pair<std::string, const char*> cases[] = {
        {"Name:x_civil_0_1\n" + points, "Unknown mode."},
        {"Name:g_dragon_0_1\n" + points, "CreateAI(): incorrect type."},
        {"Name:s_civil_0_12345678901234\n" + points, "too long"},
        {"Name:g_civil_0_1\nRoutes:1\nRoute:0 0 0", "AI->nRoutes=1"},
        {"Name:g_civil_0_1\nRoutes:2000000000\nRoute:0 0 0", "AI.DAT line 3: expected Route:"},
        {"Name:g_civil_0_1\nRoutes:2\nRoute:0 0 nan", "AI.DAT line 3: expected three numbers"},
        {"Name:g_spider_0_1\n" + points, "Type not found in CreateShip SPIDER"},
    };
    for (const auto& each : cases) EXPECT_THAT(FatalText([&] { Read(each.first); }), HasSubstr(each.second));
    // The errors strike before the copy is replaced, so the one from the good text survives them.
    EXPECT_EQ(host::ReadFile(kCopy), copy);

    host::RemoveFile(kText);
    // With the text gone the copy is read, and a single missing byte is enough to reject it.
    ASSERT_TRUE(host::WriteFile(kCopy, ByteSpan(copy).first(copy.size() - 1)));
    EXPECT_THAT(FatalText([] { AddAIFromFile(kText, true); }), HasSubstr("data2.bin"));
}

TEST_F(AIFiles, HaveASavedFormThatIsCheckedOnLoading) {
    PlaceHero({0, -1400});
    AI& ai = Add(sample::Patrol("vakt2.12", sample::Circuit({kYard, 130}, 5)));
    // Waits until the AI has someone to look for, so that the saved data includes a path and a
    // target.
    ASSERT_TRUE(Game->RunUntil([&] { return ai.Player->LookFor; }, 1500));
    Player& player = *ai.Player;
    player.TeamMask = 6;
    ByteWriter saved;
    SaveAIPlayerInfo(player, saved);
    // The fixed part is 1344 bytes, followed by 40 for each of the five route points and 8 at the
    // end.
    ASSERT_EQ(saved.Size(), 1344 + 5 * 40 + 8);

    ByteReader fields(saved.Data(), "saved");
    // Seeks and hands back the same reader, so fields can be read by offset in any order.
    const auto at = [&](size_t offset) -> ByteReader& { return fields.Seek(offset), fields; };
    EXPECT_EQ(at(4).Text(20), "vakt2.12");
    EXPECT_EQ(at(44).Xyz(), ai.MoveTo);
    // Path entries start at 120 and take 40 bytes each; this is the row of the second, stored as a
    // float.
    EXPECT_EQ(at(120 + 40 + 32).F32(), ai.Path[1].Cell.Row);
    EXPECT_EQ(at(1212).F32(), 200);
    EXPECT_EQ(at(1252).I32(), -1);
    EXPECT_EQ(at(1312).F32(), 2.5f);
    EXPECT_EQ(at(1328).U8(), ai.State.Raw());

    const auto reload = [&](const ByteWriter& file) {
        RemoveAI(BodyOf(player));
        ByteReader in(file.Data(), "saved");
        LoadAIPlayerInfo(player, in);
    };
    // A value of 30 in any of these four fields must be refused, with a message that names the
    // source.
    for (const size_t index : {24, 36, 1200, 1240}) {
        ByteWriter damaged = saved;
        damaged.PatchU32(index, 30);
        EXPECT_THAT(FatalText([&] { reload(damaged); }), HasSubstr("saved")) << index;
    }
    reload(saved);
    ByteWriter again;
    SaveAIPlayerInfo(player, again);
    saved.PatchU32(saved.Size() - 8, -1); // the target is dropped
    EXPECT_EQ(again.Data(), saved.Data());
}

TEST_F(AIFiles, CoverIsCollectedAnewForARebuiltWorld) {
    const auto coverNear = [&](sample::Spot spot) {
        AI& ai = Add(sample::Sentry("civil.1", spot, sample::kNorth));
        Game->Run(2);
        FindClosestCover(ai);
        return std::string(ai.Cover == kNoProject ? "" : GetDataIndexName(Pro[ai.Cover]->Dataindex));
    };
    EXPECT_EQ(coverNear({-170, -960}), "cottage");
    EXPECT_EQ(coverNear({-140, -960}), "cottage");
    // Both searches found a cottage, but not the same one.
    EXPECT_NE(AIList->Cover, AIList->Next->Cover);
    DeleteAllAIs();
    SetProjectPosition(GetProject("barn"), Land.Ground({0, -2800}));
    ClearFlags(*ActiveProjects, kSimulated | ProjectFlag::HitsOthers);
    EXPECT_EQ(coverNear({0, -2620}), "barn");
    // The barn is found where it stands now, so the search does not use places collected before
    // the move.
    EXPECT_EQ(Pro[AIList->Cover]->Position.R.Z, -2800);
}
