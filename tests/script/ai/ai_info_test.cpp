/*
 * Checks how a table of names with health, armour and firing delays is read from text, applied to
 * players, copied in scrambled form and refused when damaged. One table and one set of
 * expectations serve both sources, so the text and its copy are held to the same results.
 * ExpectTheTable never calls the loader, so ApplyAIInfo has to load the table itself, even after
 * an earlier load has failed.
 */
#include "host/files.h"
#include "script/ai/ai.h"
#include "script/ai/ai_info.h"
#include "script/ai/table_text.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"

#include <gmock/gmock.h>

namespace {

class AIInfoTable : public testing::Test {
protected:
    static void Write(const char* path, std::string_view text) { ASSERT_TRUE(host::WriteFile(path, AsBytes(text))); }

    static void ExpectTheTable() {
        Player player;
        AI ai;
        ApplyAIInfo("MY_TANK", nullptr, player);
        EXPECT_EQ(player.MaxHitPoints, 700);
        EXPECT_EQ(player.ArmourClass, ArmourClass::Light);
        // The table has dog1 twice and the first entry counts, hence 15 and not 1. The unknown
        // name after it must change nothing. A delay of 1.5 becomes 54, which is 36 to the unit.
        ApplyAIInfo("dog1", &ai, player);
        ApplyAIInfo("unknown", &ai, player);
        EXPECT_THAT((std::array{player.Health, player.HitPoints, player.MaxHitPoints}), testing::Each(15));
        EXPECT_EQ(player.ArmourClass, ArmourClass::None);
        EXPECT_EQ(ai.FireDelay, 54);
    }

    // Mixes both kinds of line end and leaves the last line without one. Armor may be missing, as
    // for dog1, which then gets None.
    static constexpr const char* kTable = "Name:my_tank\r\nArmor:LIGHT\r\nHealth:700\r\nFiredelay:0\r\n"
                                          "Name:dog1\nHealth:15\nFiredelay:1.5\nName:dog1\nHealth:1\nFiredelay:1";
    ScratchTree Files;
};

} // namespace

TEST_F(AIInfoTable, ComesFromTheTextAndIsCopied) {
    Write("aiinfo.dat", kTable);
    ExpectTheTable();
    // Ten lines of text, each filling 127 bytes however short it is.
    EXPECT_EQ(host::ReadFile("data3.bin")->size(), 10 * 127);
}

TEST_F(AIInfoTable, ComesFromTheScrambledCopyWhenTheTextIsMissing) {
    EXPECT_EQ(FatalText(LoadAIInfo), "data3.bin not found");
    Write("aiinfo.dat", kTable);
    TableText({"aiinfo.dat", "data3.bin", "", ""}).WriteCopy();
    host::RemoveFile("aiinfo.dat");
    EXPECT_THAT(std::string(AsText(*host::ReadFile("data3.bin"))), testing::Not(testing::HasSubstr("Health")));
    ExpectTheTable();

    // Every character a line may hold, except 127, must encode to something other than a zero
    // byte.
    std::string everything = "\t\r\n";
    for (int character = ' '; character < 256; ++character) {
        if (character != 127) everything += static_cast<char>(character);
    }
    EncodeCacheLine(everything);
    EXPECT_EQ(everything.find('\0'), everything.npos);
}

TEST_F(AIInfoTable, ThatIsWrongGivesItsMessageAndLeavesTheCopyAlone) {
    std::string tooMany;
    for (int entry = 0; entry < 257; ++entry) tooMany += "Name:a\nHealth:1\nFiredelay:1\n";
    const std::pair<std::string, const char*> cases[] = {
        {"Nome:a", "aiinfo.dat name error nNames=0 found:Nome:a"},
        {"Name:" + std::string(32, 'a'), "name error"},
        {"Name:a", "aiinfo.dat error(a)"},
        {"Name:a\nArmor:TIN", "Unknown Armor:TIN in aiinfo.dat"},
        {"Name:a\nHealth:much", "2 health aiinfo.dat error(a) found:Health:much"},
        {"Name:a\nHealth:1", "FireDelay: aiinfo.dat error(a) found:"},
        {std::string(127, 'a'), "line 1 is too long"},
        {tooMany, "more than 256"},
    };
    // The copy may be replaced only once the whole text has passed, so an old one must survive
    // each of these failures.
    Write("data3.bin", "old");
    for (const auto& [text, message] : cases) {
        Write("aiinfo.dat", text);
        EXPECT_THAT(FatalText(LoadAIInfo), testing::HasSubstr(message));
    }
    EXPECT_EQ(AsText(*host::ReadFile("data3.bin")), "old");
}
