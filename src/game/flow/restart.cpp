/*
 * Turns a menu result into a game, either by setting up this process or by replacing it with one
 * that gets the same result as an argument. DirectStartGame reads the menu-state file first, since
 * the slot and the network settings come from there. A saved game whose level is not running yet
 * waits as a file name in PendingSave until LoadPendingSave takes it.
 */
#include "game/flow/restart.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/saved_game.h"
#include "game/interface/interface.h"
#include "host/process.h"
#include "platform/media/cd_audio.h"
#include "platform/media/sound.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/shutdown.h"

#include <cstdio>

Flags<NetMode> NetModeWord;
GameMode GameModeByte;
uint16_t GameModeExtension;

namespace {

// The file's name; empty when none waits.
std::string PendingSave;

bool IsLevelRunning() { return CurrentLevel != -1; }

void EnterNetworkGame(NetMode role) {
    Options.TextDisplay = true;
    NetModeWord = role | (PlayInfo.AddressFormA ? NetMode::AddressFormA : NetMode::AddressFormB);
    GameModeExtension = PlayInfo.ModeExtension;
    GameModeByte = PlayInfo.Mode;
}

void SaveToSlot(int slot) {
    if (!SaveGame(SaveSlotFile(slot))) return;
    DebugNote("Game saved");
    DisplayWorld();
    // Without a screenshot function the game is still saved, only without its picture.
    if (RenderFuncs.ScreenShotFunc) RenderFuncs.ScreenShotFunc(SaveSlotPicture(slot), Thumbnail::Small);
}

// LoadGame loads only a game of the running level, but always tells the level.
void LoadFromSlot(int slot) {
    const int level = LoadGame(SaveSlotFile(slot));
    PlayInfo.Level = static_cast<uint8_t>(level);
    // Written before a possible restart, because the new process learns the level and the slot
    // from the file.
    SaveMenuInfo();
    // With CurrentLevel at -1 no saved level can match, so LoadGame has only told the level and
    // the file must wait.
    if (!IsLevelRunning()) {
        PendingSave = SaveSlotFile(slot);
    } else if (level != CurrentLevel) {
        RestartGame(MenuResult::LoadSlot);
    }
}

} // namespace

void DirectStartGame(MenuResult result) {
    using enum MenuResult;
    LoadMenuInfo();
    ReadKeyConfig();
    const bool needsOwnProcess = result == StartLevel || result == HostGame || result == JoinGame;
    // RestartGame does not return, so the first three cases below are reached only while no level
    // runs.
    if (needsOwnProcess && IsLevelRunning()) RestartGame(result);

    switch (result) {
    case StartLevel: break;
    case HostGame: EnterNetworkGame(NetMode::Host); break;
    case JoinGame: EnterNetworkGame(NetMode::Join); break;
    case SaveSlot:
        if (IsLevelRunning()) SaveToSlot(PlayInfo.SaveSlot);
        break;
    case LoadSlot: LoadFromSlot(PlayInfo.SaveSlot); break;
    case ResumeAfterRestart: PendingSave = kRestartSaveFile; break;
    default: FatalError("DirectStartGame()");
    }
}

void RestartGame(MenuResult result) {
    MuteAllChannels();
    StopCD();
    SaveLevelCaches();
    ReleaseAll();
    ShutdownApp();
    std::fflush(stdout);
    // The new process gets two arguments, the mark and the number of the result. The next line is
    // reached only if the replacement fails.
    host::ReplaceProcess("game.exe", {std::to_string(kDirectStartMark), std::to_string(static_cast<int>(result))});
    FatalError("RestartGame() could not start game.exe");
}

void StartNextLevel() {
    LoadMenuInfo();
    ++PlayInfo.Level;
    SaveMenuInfo();
    RestartGame(MenuResult::StartLevel);
}

bool HasPendingSave() { return !PendingSave.empty(); }

void LoadPendingSave() {
    LoadGame(PendingSave);
    PendingSave.clear();
}

std::string SaveSlotFile(int slot) { return Format("sg%d.dat", slot); }

std::string SaveSlotPicture(int slot) { return Format("MENU\\sg_sg%d.tga", slot); }
