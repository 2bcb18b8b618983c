// Starting what the menu chose. A process runs one level, so most choices replace the process.
#pragma once

#include "game/flow/menu_contract.h"
#include "game/flow/menu_state.h"
#include "game/session/protocol.h"

// The first argument of a process that is to act on a menu result at once; the result is the second.
constexpr int kDirectStartMark = 4711;

// These three are set when a network game starts, and are all 0 in single player.
extern Flags<NetMode> NetModeWord;
extern GameMode GameModeByte;
extern uint16_t GameModeExtension;

inline bool IsTeamGame() { return GameModeByte != GameMode::FreeForAll; }
// Whether this machine joined another's game.
inline bool GetNetModeBit1() { return NetModeWord.Has(NetMode::Join); }

void DirectStartGame(MenuResult result);
[[noreturn]] void RestartGame(MenuResult result);
[[noreturn]] void StartNextLevel();

// A saved game that waits for its level to be loaded.
bool HasPendingSave();
void LoadPendingSave();

constexpr std::string_view kRestartSaveFile = "temp.dat";
std::string SaveSlotFile(int slot);
std::string SaveSlotPicture(int slot);
