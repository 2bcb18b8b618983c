// The game from start to end, and the stages that it goes through.
#pragma once

#include <string_view>

// Returns when the game is over.
void DoBrief(std::string_view commandLine);

// --- Its stages, in order

// Starts the sound and has a level chosen, by the command line or in the menu. False when the player quits there.
bool ChooseLevel(std::string_view commandLine);
// Starts the renderer, loads the level and starts the lobby.
void LoadLevel();
// Waits until the lobby lets the level's vehicles be created.
void AwaitVehicles();
// Not on a network level, nor before a saved game is loaded.
void RunBriefing();
// Waits for this game's player and draws the first frame. True when a saved game was loaded.
bool EnterLevel();

// Starts the mission's clock and counters.
void BeginMission();
// Lets time run: at the start, and after the menu has changed the game.
void ResumePlay();

enum class PassResult { Playing, LevelOver, Quit };
// One pass of the frame loop: keys, one frame, and the ticks that are due.
PassResult PlayFrame();
// Starts a level that has ended anew, in this process.
void RestartInPlace();
