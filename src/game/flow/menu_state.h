// What the game and the menu library tell each other through the menu-state file and the key file.
#pragma once

#include "game/flow/level.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::string_view kMenuInfoFile = "menuinfo.dat";

// The data of one chunk of the file.
using MenuChunk = std::array<uint8_t, 256>;

// Any mode but the first is a team game.
enum class GameMode : uint8_t { FreeForAll, CaptureTheFlag, Teams };

struct PlayInfoRecord {
    uint8_t Level = 1;
    uint8_t Team = 2;          // asked of the lobby: 0, 1, or 2 for the smaller one
    bool AddressFormA = false; // else form B
    std::array<uint8_t, 4> AddressA{};
    std::array<uint8_t, 6> AddressB{};
    std::string GameName = "Unnamed";
    std::string PlayerName = "RED";
    uint8_t NetworkLevel = kFirstNetworkLevel; // the menu's last choice
    GameMode Mode = GameMode::FreeForAll;
    uint16_t SaveSlot = 0;
    uint16_t ModeExtension = 0;
    MenuChunk Stored{}; // as read, so that the bytes without a field are written back

    friend bool operator==(const PlayInfoRecord&, const PlayInfoRecord&) = default;
};

enum class RendererKind : uint8_t { Glide, Direct3DHardware, Direct3DSoftware };

// The options that only a new process can change.
struct VideoOptions {
    uint8_t DetailLevel = 128;
    RendererKind Renderer = RendererKind::Direct3DHardware;
    uint16_t ScreenResX = 640, ScreenResY = 480, BPP = 16;
    uint8_t VideoCard = 0;
    int32_t LangInx = 0;

    friend bool operator==(const VideoOptions&, const VideoOptions&) = default;
};

struct OptionsRecord : VideoOptions {
    uint8_t WaveVolume = 128, CDVolume = 128;
    uint8_t SoundChannels = 4;
    uint8_t EffectLevel = 128;
    bool TextDisplay = false; // dialogue texts and subtitles
    MenuChunk Stored{};

    friend bool operator==(const OptionsRecord&, const OptionsRecord&) = default;
};

struct MenuState {
    PlayInfoRecord PlayInfo;
    MenuChunk LevelsDone{}; // by level - 1; not 0 once it is won
    OptionsRecord Options;

    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// What the file lacks keeps its default.
MenuState ReadMenuState(std::string_view file);
void WriteMenuState(std::string_view file, const MenuState& state);

// The game's own copy, which these two read and write.
extern PlayInfoRecord PlayInfo;
extern OptionsRecord Options;
void LoadMenuInfo(std::string_view file = kMenuInfoFile);
void SaveMenuInfo(std::string_view file = kMenuInfoFile);

// Marks the running level as won.
void MarkLevelDone();
void MarkAllLevelsDone();

extern bool InvertMouseY;
// What the key file says; none when there is no such file.
std::optional<bool> ReadInvertMouseSetting();
// Keeps the file's other lines.
void WriteInvertMouseSetting(bool invert);
// Leaves InvertMouseY as it is in respawn mode.
void ReadKeyConfig();
