/*
 * Checks how menu settings travel between the globals and the chunks of the menu info file, and
 * how a start command or the key file changes them. Chunk builds bytes by offset and StoredData
 * reads them back from disk, so the tests can compare the file itself as well as the fields read
 * from it.
 */
#include "game/flow/menu_state.h"
#include "game/flow/restart.h"
#include "game/session/session.h"
#include "host/files.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/info_stream.h"

#include <gtest/gtest.h>

namespace {

using Patches = std::initializer_list<std::pair<size_t, std::string_view>>;

// A patch ends at its literal's first zero, as a string_view made from a char pointer does, so
// bytes beyond a zero need a patch of their own. The name may stay empty where only Data is
// compared.
InfoStreamChunk Chunk(std::string_view name, Patches patches) {
    InfoStreamChunk chunk(name);
    for (const auto& [offset, bytes] : patches) std::ranges::copy(bytes, chunk.Data.begin() + offset);
    return chunk;
}

MenuChunk StoredData(std::string_view name) {
    InfoStreamChunk chunk(name);
    EXPECT_TRUE(openInfoStream(kMenuInfoFile) && getInfoStreamChunk(&chunk));
    return chunk.Data;
}

class MenuStateFile : public testing::Test {
    ScratchTree Tree;
};

TEST_F(MenuStateFile, DefaultsHaveTheirPlaces) {
    LoadMenuInfo();
    SaveMenuInfo();
    EXPECT_EQ(StoredData("PlayInfo"),
              Chunk("", {{0, "\1"}, {3, "\2"}, {10, "Unnamed"}, {50, "RED"}, {70, "\x80"}}).Data);
    // Sizes are stored low byte first: \x80\2 is 0x280, or 640, and \xe0\1 is 0x1e0, or 480.
    EXPECT_EQ(StoredData("OptionsMenu"), Chunk("", {{0, "\x80\x80\4\x80\x80\1\x80\2\xe0\1\x10"}}).Data);
    EXPECT_EQ(StoredData("LevelsDone"), MenuChunk{});
}

TEST_F(MenuStateFile, FieldsAreReadAndUnknownBytesCarriedAlong) {
    // Escapes without an x are octal, so \15 is the 13 expected in AddressA[3]. The save slot 259
    // is \3\1, or 3 + 256. The yz, ! and ? belong to no field checked below and have to survive
    // the save.
    const InfoStreamChunk chunks[] = {
        Chunk("PlayInfo",
              {{0, "\x81yz\1"}, {5, "\1\12\13\14\15Arena"}, {50, "Ann"}, {71, "\2\3\1\4\1abcdef"}, {255, "!"}}),
        Chunk("OptionsMenu", {{0, "\1\2\3\4\5\2\x20\3\x58\2\x20"}, {12, "\1\5"}, {17, "\1"}, {99, "?"}})};
    for (const InfoStreamChunk& chunk : chunks) setInfoStreamChunk(&chunk);
    saveAndCloseInfoStream(kMenuInfoFile);

    DirectStartGame(MenuResult::JoinGame);
    EXPECT_EQ(std::tuple(PlayInfo.Level, PlayInfo.Team, PlayInfo.GameName, PlayInfo.PlayerName, PlayInfo.SaveSlot),
              std::tuple(129, 1, "Arena", "Ann", 259));
    EXPECT_EQ(std::tuple(PlayInfo.AddressA[3], PlayInfo.AddressB[5]), std::tuple(13, 'f'));
    EXPECT_EQ(std::tuple(NetModeWord.Raw(), GameModeByte, GameModeExtension), std::tuple(6, GameMode::Teams, 260));
    EXPECT_EQ(std::tuple(Options.WaveVolume, Options.CDVolume, Options.SoundChannels, Options.EffectLevel),
              std::tuple(1, 2, 3, 5));
    EXPECT_TRUE(static_cast<VideoOptions>(Options) ==
                (VideoOptions{4, RendererKind::Direct3DSoftware, 800, 600, 32, 1, 5}));

    // Level 3 is byte 2 of LevelsDone. Marking it writes the file, and the other two chunks must
    // come out byte for byte as they went in.
    CurrentLevel = 3;
    MarkLevelDone();
    EXPECT_EQ(StoredData("PlayInfo"), chunks[0].Data);
    EXPECT_EQ(StoredData("OptionsMenu"), chunks[1].Data);
    EXPECT_EQ(StoredData("LevelsDone"), Chunk("", {{2, "\xff"}}).Data);
}

TEST_F(MenuStateFile, ACommandLinesResultIsActedOn) {
    DirectStartGame(MenuResult::StartLevel);
    EXPECT_FALSE(HasPendingSave() || NetModeWord.Any());

    // The length is given because the string would otherwise end at its first zero.
    ASSERT_TRUE(host::WriteFile("sg0.dat", AsBytes({"\7\0\0\0", 4})));
    DirectStartGame(MenuResult::LoadSlot);
    EXPECT_TRUE(HasPendingSave());
    EXPECT_EQ(ReadMenuState(kMenuInfoFile).PlayInfo.Level, 7);

    DirectStartGame(MenuResult::HostGame);
    EXPECT_EQ(NetModeWord, NetMode::Host | NetMode::AddressFormB);
    EXPECT_TRUE(Options.TextDisplay);
    for (const int number : {0, 1, 8, -5}) {
        EXPECT_EQ(FatalText([&] { DirectStartGame(static_cast<MenuResult>(number)); }), "DirectStartGame()");
    }
}

TEST_F(MenuStateFile, TheKeyFileInvertsTheMouse) {
    // Case does not matter, but a name without a line end is not taken, nor is one followed by 0.
    const std::pair<const char*, bool> kFiles[] = {{"Fire=1\r\ninvertmousey\r\n", true},
                                                   {"InvertMouseY", false},
                                                   {"InvertMouseY\n", true},
                                                   {"InvertMouseY 0\n", false}};
    for (const auto& [text, inverted] : kFiles) {
        ASSERT_TRUE(host::WriteFile("keyconf.dat", AsBytes(text)));
        ReadKeyConfig();
        EXPECT_EQ(InvertMouseY, inverted) << text;
    }
    // The old line stays, with its ending made \r\n, and a new one is added after it.
    WriteInvertMouseSetting(true);
    EXPECT_EQ(AsText(*host::ReadFile("keyconf.dat")), "InvertMouseY 0\r\nInvertMouseY\r\n");
    RespawnMode = true;
    ReadKeyConfig();
    EXPECT_FALSE(InvertMouseY);
}

} // namespace
